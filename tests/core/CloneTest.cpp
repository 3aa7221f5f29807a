// Cloning a scene object as it stands.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIToggle.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using testing_support::HeadlessEngine;

namespace {
// Points at something inside its subtree and something outside; notes what
// its reference held when it woke.
struct Pointer : Behaviour {
    UIText* inside = nullptr;
    SceneObject* outside = nullptr;
    int counter = 0;
    std::string seenInAwake;
    // Copied with the other fields, so a clone goes on counting from its source's number.
    int started = 0;
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }
    // Called on the clone, not the source. A pointer to something that was cloned along is
    // switched to its copy; one to anything else keeps its value.
    void remapReferences(const CloneMap& map) override {
        map.remap(inside);
        map.remap(outside);
    }
    // Reads through the pointer, so the name recorded shows whether the reference was already set
    // when this ran.
    void awake() override { seenInAwake = inside ? inside->object()->name() : "none"; }
    void start() override { ++started; }
};

// Keeps the default: cannot be cloned.
struct Unclonable : Behaviour {};
}  // namespace

// Builds a row with references both into its own subtree and out of it, changes some state, clones
// it, and then checks the copy, the references and the source in turn.
TEST(CoreClone, CopiesTheObjectAsItStandsWithReferencesPointingIntoTheClone) {
    HeadlessEngine eng([](Scene&) {});
    eng.frames(1);
    // Empties the log so that the single error expected at the end can come only from this test's
    // own steps.
    Log::clear();

    auto* far = SceneObject::create("Far");
    auto* holder = SceneObject::create("Holder");
    auto* src = SceneObject::create("Row", &holder->transform());
    src->setTag("RowTag");
    src->setLayer(3);
    src->transform().setLocalScale({2, 3, 1});
    src->transform().setLocalRotation(30);
    auto* rect = src->addComponent<RectTransform>();
    rect->setAnchors({0, 1}, {0, 1});
    rect->setAnchoredPosition({12, -7});
    rect->setSizeDelta({200, 40});
    auto* img = src->addComponent<UIImage>();
    auto* button = src->addComponent<UIButton>();
    button->setTargetGraphic(img);
    int clicks = 0;
    button->addClickListener([&] { ++clicks; });
    auto* labelObj = SceneObject::create("Label", &src->transform());
    labelObj->addComponent<RectTransform>();
    auto* label = labelObj->addComponent<UIText>("first", 20);
    auto* markObj = SceneObject::create("Mark", &src->transform());
    markObj->addComponent<RectTransform>();
    auto* mark = markObj->addComponent<UIImage>();
    auto* toggle = markObj->addComponent<UIToggle>();
    toggle->setCheckmark(mark);
    toggle->setIsOnWithoutNotify(true);
    auto* hidden = SceneObject::create("Hidden", &src->transform());
    // Switched off, but still a child: the clone must have it as its third child, also switched
    // off.
    hidden->setActive(false);
    auto* ptr = src->addComponent<Pointer>();
    ptr->inside = label;
    ptr->outside = far;
    ptr->counter = 5;
    src->addComponent<Unclonable>();
    // Lets the source's start run before cloning, so its count stands at 1 when it is copied.
    eng.frames(1);

    // State set after creation is what gets copied.
    img->setColor({0.2f, 0.4f, 0.6f, 0.8f});
    label->setText("changed");
    label->setBestFit(true, 9);
    // Differs from the 5 set before the frame, so a clone made from the earlier state would show.
    ptr->counter = 9;

    // The new parent is also the source's parent, so the holder goes from one child to two.
    SceneObject* copy = SceneObject::clone(*src, &holder->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(holder->transform().childCount(), 2);
    EXPECT_EQ(holder->transform().child(1)->object(), copy) << "the last child";
    EXPECT_EQ(copy->name(), "Row");
    EXPECT_EQ(copy->tag(), "RowTag");
    EXPECT_EQ(copy->layer(), 3);
    EXPECT_FLOAT_EQ(copy->transform().localScale().y, 3);
    EXPECT_FLOAT_EQ(copy->transform().localRotation(), 30);

    auto* cr = copy->getComponent<RectTransform>();
    ASSERT_NE(cr, nullptr);
    EXPECT_EQ(cr->anchorMin(), (Vec2{0, 1}));
    EXPECT_EQ(cr->anchoredPosition(), (Vec2{12, -7}));
    EXPECT_EQ(cr->sizeDelta(), (Vec2{200, 40}));
    auto* ci = copy->getComponent<UIImage>();
    EXPECT_FLOAT_EQ(ci->color().b, 0.6f);
    EXPECT_FLOAT_EQ(ci->color().a, 0.8f);

    ASSERT_EQ(copy->transform().childCount(), 3) << "children in order";
    // Looked up by name below the copy, so this is the clone's own label and not the source's.
    auto* cl = copy->transform().find("Label")->object()->getComponent<UIText>();
    EXPECT_EQ(cl->text(), "changed");
    EXPECT_TRUE(cl->bestFit());
    EXPECT_EQ(cl->minFontSize(), 9);
    EXPECT_FALSE(copy->transform().find("Hidden")->object()->activeSelf());

    // References inside the subtree point at the clone; outside ones stay.
    auto* cb = copy->getComponent<UIButton>();
    // The source's button targets the source's image; the copy must target the image on the copy.
    EXPECT_EQ(cb->targetGraphic(), ci);
    auto* cmark = copy->transform().find("Mark")->object();
    auto* ct = cmark->getComponent<UIToggle>();
    EXPECT_TRUE(ct->isOn());
    EXPECT_EQ(ct->checkmark(), cmark->getComponent<UIImage>());
    auto* cp = copy->getComponent<Pointer>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->inside, cl);
    // Far lies outside the cloned row and has no copy, so both objects share it.
    EXPECT_EQ(cp->outside, far);
    EXPECT_EQ(cp->counter, 9);
    EXPECT_EQ(cp->seenInAwake, "Label") << "awake runs once the clone is wired";

    // Listeners stay with the original; the copy is a new life.
    EXPECT_EQ(cb->listenerCount(), 0u);
    // A click is accepted even with no listeners, and the source's counter stays at zero because
    // its listener was not copied.
    EXPECT_TRUE(cb->click());
    EXPECT_EQ(clicks, 0);
    eng.frames(1);
    EXPECT_EQ(ptr->started, 1);
    // The source had started once, so the copy begins at 1 and this frame makes it 2. The source
    // stays at 1 because it does not start again.
    EXPECT_EQ(cp->started, 2) << "the copied count, then its own start";

    // A type that cannot be cloned is left out, with one error line.
    EXPECT_EQ(copy->getComponent<Unclonable>(), nullptr);
    ASSERT_EQ(Log::errors().size(), 1u);
    EXPECT_NE(Log::errors()[0].find("cannot be cloned"), std::string::npos);

    // The source is untouched.
    EXPECT_EQ(label->text(), "changed");
    EXPECT_EQ(button->listenerCount(), 1u);
    // Remapping worked on the copy's pointers and left the source's alone.
    EXPECT_EQ(ptr->inside, label);
}

// Waking must wait until the clone is switched on, and by then its references must already point
// into the clone.
TEST(CoreClone, InactiveSourceGivesAnInactiveCloneThatWakesWhenShown) {
    HeadlessEngine eng([](Scene&) {});
    eng.frames(1);
    auto* src = SceneObject::create("Panel");
    auto* inner = SceneObject::create("Text", &src->transform());
    auto* p = src->addComponent<Pointer>();
    p->inside = inner->addComponent<UIText>("x", 10);
    src->setActive(false);
    // A marker that any later awake would overwrite with a name, which shows whether the clone
    // woke too early.
    p->seenInAwake = "before";
    SceneObject* copy = SceneObject::clone(*src);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), nullptr) << "no parent: a root object";
    EXPECT_FALSE(copy->activeSelf());
    auto* cp = copy->getComponent<Pointer>();
    EXPECT_EQ(cp->seenInAwake, "before") << "nothing wakes while switched off";
    // Awake runs inside this call; no frame is needed before the checks below.
    copy->setActive(true);
    EXPECT_EQ(cp->seenInAwake, "Text");
    // Checks the pointer itself, since source and clone both have a child named Text and the name
    // alone could not tell them apart.
    EXPECT_EQ(cp->inside, copy->transform().child(0)->object()->getComponent<UIText>());

    // A slider keeps its value and range; its parts are the clone's.
    auto* sliderObj = SceneObject::create("Slider");
    sliderObj->addComponent<RectTransform>();
    auto* fillObj = SceneObject::create("Fill", &sliderObj->transform());
    auto* fill = fillObj->addComponent<RectTransform>();
    auto* s = sliderObj->addComponent<UISlider>();
    s->setFillRect(fill);
    s->setRange(-40, 0);
    s->setWholeNumbers(true);
    // Lies inside the range of -40 to 0 and is already whole, so neither rule has cause to change
    // it.
    s->setValueWithoutNotify(-12);
    int heard = 0;
    s->addValueChangedListener([&](float) { ++heard; });
    auto* cs = SceneObject::clone(*sliderObj)->getComponent<UISlider>();
    EXPECT_FLOAT_EQ(cs->value(), -12);
    EXPECT_FLOAT_EQ(cs->minValue(), -40);
    EXPECT_TRUE(cs->wholeNumbers());
    // Being different from the source's part is not enough; the next check also ties the part to
    // the cloned slider as its parent.
    EXPECT_NE(cs->fillRect(), fill);
    EXPECT_EQ(cs->fillRect()->object()->transform().parent(), &cs->object()->transform());
    // A real change of value, from -12 to -3, which would raise the count if the listener had been
    // copied. The source keeping -12 shows that the two sliders share no value.
    cs->setValue(-3);
    EXPECT_EQ(heard, 0);
    EXPECT_FLOAT_EQ(s->value(), -12);
}
