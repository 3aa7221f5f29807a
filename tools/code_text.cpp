// Prints the declaration text of an enumeration or a class from a list of
// names, one a line, read from a file or standard input:
//   code_text enum Sfx sfx_names.txt
//   printf 'int hp\nprivate float m_speed\n' | code_text class PlayerRecord
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Creator/ClassCreator.h"
#include "Creator/EnumCreator.h"
#include "Creator/NameList.h"

using namespace Quillbrook::Mirelight;

namespace {
const char* kUsage =
    "usage: code_text enum NAME [FILE]\n"
    "       code_text class NAME [FILE]\n"
    "Reads one entry a line from FILE, or from standard input when FILE is left out or is \"-\".\n"
    "  enum:  each line is an entry name\n"
    "  class: each line is a property: [access] type name (access is public when left out)\n"
    "Blank lines and lines starting with # are skipped. The text goes to standard output.\n";

// Returns 2, the code main also uses for a malformed property line; an unreadable file gives 1.
// Errors go to stderr, which keeps them out of redirected declaration text.
int usage(const std::string& why) {
    if (!why.empty()) std::fprintf(stderr, "code_text: %s\n", why.c_str());
    std::fputs(kUsage, stderr);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    // Help that was asked for goes to stdout with 0. It is tested first because its argc of 2
    // would fail the count below.
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc < 3 || argc > 4) return usage("expected a kind, a name and at most one file");
    const std::string kind = argv[1], name = argv[2];
    if (kind != "enum" && kind != "class") return usage("unknown kind '" + kind + "' (enum or class)");

    // With no third argument argc is 3, as in code_text enum Sfx, and standard input is read.
    const std::string path = argc == 4 ? argv[3] : "-";
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        if (!file) {
            std::fprintf(stderr, "code_text: %s cannot be read\n", path.c_str());
            return 1;
        }
    }
    // The file stream is declared outside the block above because this reference may bind to it.
    std::istream& in = path == "-" ? std::cin : file;
    const std::vector<NameLine> lines = ReadNameList(in);

    if (kind == "enum") {
        std::vector<std::string> entries;
        for (const NameLine& l : lines) entries.push_back(l.text);
        std::fputs(EnumCreator::Create(name, entries).c_str(), stdout);
        return 0;
    }
    // Every line is parsed before anything is printed, so a bad line ends the run with nothing on
    // stdout instead of half a class. The message uses the number kept with the line, since an
    // index into the list would be off after skipped lines.
    std::vector<ClassCreator::PropertyData> properties;
    for (const NameLine& l : lines) {
        ClassCreator::PropertyData p;
        std::string why;
        if (!ParseProperty(l.text, p, &why)) {
            std::fprintf(stderr, "code_text: %s:%d: %s\n", path == "-" ? "<stdin>" : path.c_str(), l.number,
                         why.c_str());
            return 2;
        }
        properties.push_back(std::move(p));
    }
    std::fputs(ClassCreator::Create(name, properties).c_str(), stdout);
    return 0;
}
