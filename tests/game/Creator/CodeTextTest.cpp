// The code text generators and the list reading of their command-line tool.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Creator/ClassCreator.h"
#include "Creator/EnumCreator.h"
#include "Creator/NameList.h"

using namespace Quillbrook::Mirelight;

// The braces list name, type, access, while the text puts access first: {"hp", "int", "public"}
// becomes "public int hp;".
TEST(CodeText, ClassHasOneFieldLinePerPropertyInOrder) {
    EXPECT_EQ(ClassCreator::Create("Record", {{"hp", "int", "public"}, {"m_speed", "float", "private"}}),
              "public partial class Record\n{\n\tpublic int hp;\n\tprivate float m_speed;\n}\n");
    // Without properties the braces stay, with no blank line between them.
    EXPECT_EQ(ClassCreator::Create("Empty", {}), "public partial class Empty\n{\n}\n");
}

TEST(CodeText, EnumEndsEveryEntryWithACommaTheLastToo) {
    EXPECT_EQ(EnumCreator::Create("One", {"Only"}), "public enum One\n{\n\tOnly,\n}\n");
    EXPECT_EQ(EnumCreator::Create("Sfx", {"Dead", "Hit1"}), "public enum Sfx\n{\n\tDead,\n\tHit1,\n}\n");
    EXPECT_EQ(EnumCreator::Create("None", {}), "public enum None\n{\n}\n");
    // Verbatim: nothing is checked or escaped.
    EXPECT_EQ(EnumCreator::Create("A b", {"x = 3", ""}), "public enum A b\n{\n\tx = 3,\n\t,\n}\n");
}

TEST(CodeText, ListSkipsBlanksAndCommentsAndKeepsLineNumbers) {
    // Mixes both line endings, and the last line has none at all but still counts. Skipped lines
    // are numbered too, from 1: the comment is 1, Dead 2, the blank 3, Hit1 4, the indented
    // comment 5, Hit2 6.
    std::istringstream in("# sounds\r\nDead\r\n\r\n  Hit1  \n\t# later\nHit2");
    const auto lines = ReadNameList(in);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Dead");
    EXPECT_EQ(lines[0].number, 2);
    EXPECT_EQ(lines[1].text, "Hit1");
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[2].text, "Hit2");
    EXPECT_EQ(lines[2].number, 6);
}

// The name is the last word and the type is all that stands between it and the access word, so a
// type may hold spaces, as in "Dictionary<string, int>". Without an access word the property is
// public.
TEST(CodeText, PropertyLineReadsAccessTypeAndName) {
    const struct {
        const char* line;
        const char *access, *type, *name;
    } ok[] = {
        {"int hp", "public", "int", "hp"},
        {"private float m_speed", "private", "float", "m_speed"},
        {"protected Dictionary<string, int>   table", "protected", "Dictionary<string, int>", "table"},
        {"public int", "public", "public", "int"},  // "public" alone is a type here: a name is needed too
    };
    for (const auto& c : ok) {
        SCOPED_TRACE(c.line);
        ClassCreator::PropertyData p;
        std::string why;
        ASSERT_TRUE(ParseProperty(c.line, p, &why)) << why;
        EXPECT_EQ(p.accessType, c.access);
        EXPECT_EQ(p.typeName, c.type);
        EXPECT_EQ(p.name, c.name);
    }
    // One word cannot be both type and name, so it fails with the same message as an empty or
    // blank line.
    for (const char* bad : {"hp", "", "   "}) {
        ClassCreator::PropertyData p;
        std::string why;
        EXPECT_FALSE(ParseProperty(bad, p, &why)) << bad;
        EXPECT_EQ(why, "expected \"[access] type name\"");
    }
}
