// Reference counts, child objects keeping their parents and the error lines
// of the main objects behind the exported interfaces.
#include "app/framework/interfaced/kelt2_objects.h"

#include <gtest/gtest.h>

#include "support/qt_text.h"

namespace app {
namespace {

using testing::Q;

// Counts its own destruction in an integer of the test. That integer must outlive the object,
// which is why each test declares it before any object or pointer.
class TTestObject : public TKelt2MainObjectNOCOM<> {
 public:
  // With noRef the object neither registers with its parent nor takes a reference to it.
  TTestObject(TTestObject* parent, int* freed, bool noRef = false)
      : TKelt2MainObjectNOCOM(parent, noRef), freed_(freed) {}
  ~TTestObject() override { ++*freed_; }

 private:
  int* freed_;
};

TEST(Kelt2ObjectTest, ANewObjectStartsAtZeroAndGoesAtItsLastRelease) {
  int freed = 0;
  auto* object = new TTestObject(nullptr, &freed);
  // A plain new takes no reference; the QueryInterface below takes the first one.
  EXPECT_EQ(object->RefCount(), 0);
  void* out = nullptr;
  ASSERT_EQ(object->QueryInterface(IBase::IID, &out), vaxo::S_OK);
  // Compared through IBase, because the interface part of an object need not share the address of
  // the whole object.
  EXPECT_EQ(out, static_cast<IBase*>(object));
  EXPECT_EQ(object->RefCount(), 1);
  // A refused query clears the output and takes no reference: the next AddRef gives 2, so the
  // count had stayed at 1.
  EXPECT_EQ(object->QueryInterface(vaxo::MakeGUID("{00000000-0000-0000-0000-000000000001}"), &out),
            vaxo::E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(object->AddRef(), 2);
  EXPECT_EQ(object->Release(), 1);
  EXPECT_EQ(freed, 0);
  // The object deletes itself here and must not be used afterwards.
  EXPECT_EQ(object->Release(), 0);
  EXPECT_EQ(freed, 1);
}

TEST(Kelt2ObjectTest, FreeingAReferencedObjectIsRefused) {
  int freed = 0;
  auto* object = new TTestObject(nullptr, &freed);
  object->AddRef();
  try {
    // The count is 1, so Free has to throw and leave the object whole; the Release below still
    // needs it.
    object->Free();
    ADD_FAILURE() << "freed";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), kInvalidPointerMessage);
  }
  EXPECT_EQ(freed, 0);
  object->Release();
  EXPECT_EQ(freed, 1);
  auto* unreferenced = new TTestObject(nullptr, &freed);
  // With a count of 0 Free deletes at once, and the shared counter goes from 1 to 2.
  unreferenced->Free();
  EXPECT_EQ(freed, 2);
}

TEST(Kelt2ObjectTest, AChildKeepsItsParentAlive) {
  int freed = 0;
  vaxo::IPtr<IBase> parent(new TTestObject(nullptr, &freed));
  auto* parentObject = static_cast<TTestObject*>(parent.get());
  vaxo::IPtr<IBase> child(new TTestObject(parentObject, &freed));
  // One reference is held by the parent pointer and one by the child.
  EXPECT_EQ(parentObject->RefCount(), 2);
  EXPECT_EQ(parentObject->ObjectCount(), 1);
  EXPECT_EQ(parentObject->GetObjects(0), static_cast<TTestObject*>(child.get()));
  // From here the raw parentObject stays valid only through the child's reference.
  parent.reset();
  EXPECT_EQ(freed, 0);
  EXPECT_EQ(parentObject->RefCount(), 1);
  // The child's end drops its reference: the parent goes with it.
  child.reset();
  // One for the child and one for the parent it was holding.
  EXPECT_EQ(freed, 2);

  // A child that does not register leaves its parent's count alone.
  vaxo::IPtr<IBase> root(new TTestObject(nullptr, &freed));
  // Declared after root, so it is destroyed first, while the parent it does not hold still exists.
  vaxo::IPtr<IBase> loose(new TTestObject(static_cast<TTestObject*>(root.get()), &freed, true));
  EXPECT_EQ(static_cast<TTestObject*>(root.get())->RefCount(), 1);
  EXPECT_EQ(static_cast<TTestObject*>(root.get())->ObjectCount(), 0);
}

TEST(Kelt2ObjectTest, ErrorsCountAndReadThroughTheAncestors) {
  int freed = 0;
  vaxo::IPtr<IBase> parent(new TTestObject(nullptr, &freed));
  auto* p = static_cast<TTestObject*>(parent.get());
  // The parts are joined by a space behind the code and "="; a code without parts gives just
  // "20=".
  p->AddError(10, {Q("Brak"), Q("pliku")});
  p->AddError(20);
  p->AddError(10, {Q("BRAK"), Q("PLIKU")});  // equal but for case: not added
  EXPECT_EQ(p->Errors(), QStringList({Q("10=Brak pliku"), Q("20=")}));
  vaxo::IPtr<IBase> child(new TTestObject(p, &freed));
  static_cast<TTestObject*>(child.get())->AddError(5, {Q("x")});

  EXPECT_EQ(child->ErrorCount(), 3);  // 1 own + 2 of the parent
  std::int32_t code = -1;
  // Indexes run through the object's own errors first and then the parent's: 0 gives 5, 1 gives
  // 10, 2 gives 20. An index outside 0 to 2 still succeeds but sets the code to 0, overwriting
  // what the case before it left.
  const struct {
    std::int32_t index;
    std::int32_t code;
  } cases[] = {{0, 5}, {1, 10}, {2, 20}, {3, 0}, {-1, 0}, {99, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(child->Get_Errors(c.index, &code), vaxo::S_OK);
    EXPECT_EQ(code, c.code) << c.index;
  }
  EXPECT_EQ(child->Get_Errors(0, nullptr), vaxo::E_POINTER);
  // Clearing a child clears its ancestors too.
  EXPECT_EQ(child->ErrorsClear(), vaxo::S_OK);
  EXPECT_EQ(parent->ErrorCount(), 0);
  EXPECT_EQ(child->ErrorCount(), 0);
}

}  // namespace
}  // namespace app
