/*
 * Checks how a transfer object lives and dies behind its interfaces: counted references, interface
 * queries by GUID and by text, the destruction event, object numbers and errors passed out. Tests
 * hold the object through IPtr and reach its implementation with ImplOf, which adds no reference.
 * A destructor run appends the object's name to one shared list, which the fixture empties before
 * a test, so a list with exactly one name proves that the object was freed once.
 */
#include "calc/transfer/transfer_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/transfer/data_transfer.h"
#include "calc/transfer/errors/data_transfer_error.h"
#include "calc/transfer/errors/library_errors.h"

namespace calc {
namespace {

using vaxo::GUID;
using vaxo::IPtr;

// An interface of the test objects, extending IDataTransfer as items and
// forms do.
class ITestTransfer : public vaxo::IDataTransfer {
 public:
  static constexpr GUID IID = vaxo::MakeGUID("{5B0D7C2E-1F43-4A6B-9E21-7C3D0A9B8E11}");
  using BaseInterface = vaxo::IDataTransfer;
};

class IOther : public vaxo::IInterface {
 public:
  // Differs from the identifier above only in its last digit, so a lookup that compared just part
  // of a GUID would answer this one by mistake. No test object implements it.
  static constexpr GUID IID = vaxo::MakeGUID("{5B0D7C2E-1F43-4A6B-9E21-7C3D0A9B8E12}");
};

std::vector<std::string> g_destroyed;

class TTestTransfer : public TDataTransfer {
 public:
  explicit TTestTransfer(std::string name, bool notifies = true)
      : name_(std::move(name)), notifies_(notifies) {}
  ~TTestTransfer() override { g_destroyed.push_back(name_); }

  std::int32_t ErrorCount() override {
    if (throw_on_count) throw std::runtime_error("count");
    return static_cast<std::int32_t>(errors.size());
  }
  // The range test runs before the index is cast to an unsigned type, so -1 gives a null pointer
  // instead of a huge position. It calls ErrorCount, so with throw_on_count set a non-negative
  // index throws here as well.
  IPtr<vaxo::IDataTransferError> GetError(std::int32_t Index) override {
    if (Index < 0 || Index >= ErrorCount()) return {};
    TDataTransferError* error = NewDataTransferError();
    error->SetError(errors[static_cast<std::size_t>(Index)], vaxo::err_Mid);
    return IPtr<vaxo::IDataTransferError>(error->ErrorInterface());
  }

  std::vector<std::string> errors;
  bool throw_on_count = false;

 protected:
  bool NotifiesDestruction() const noexcept override { return notifies_; }

 private:
  std::string name_;
  bool notifies_;
};

using TTestObject = TDataTransferBinding<TTestTransfer, ITestTransfer>;

// A new object starts with a count of 0, and the IPtr made here takes the first reference, so
// dropping the returned pointer is enough to free it.
IPtr<ITestTransfer> MakeTestObject(const std::string& name, bool notifies = true) {
  return IPtr<ITestTransfer>(NewTransferObject<TTestObject>(name, notifies));
}

// Records what it is told and may act on the sender while it is told.
class TSink : public vaxo::TInterfacedObject<vaxo::IKelt2LibInterfaceEvents> {
 public:
  // Stores the sender before calling on_destroyed and takes no reference to it, as the sender is
  // already ending. Afterwards the stored pointers may be compared but not dereferenced.
  void ObjectDestroyed(vaxo::IInterface* Sender) noexcept override {
    senders.push_back(Sender);
    if (on_destroyed) on_destroyed(Sender);
  }
  std::vector<vaxo::IInterface*> senders;
  std::function<void(vaxo::IInterface*)> on_destroyed;
};

class TransferObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { g_destroyed.clear(); }
};

TEST_F(TransferObjectTest, LastReleaseFreesOnceAndTheCountFollowsReferences) {
  TTestObject* raw = NewTransferObject<TTestObject>("a");
  EXPECT_EQ(raw->RefCount(), 0);
  IPtr<ITestTransfer> first(raw);
  EXPECT_EQ(raw->RefCount(), 1);
  {
    IPtr<ITestTransfer> second = first;
    EXPECT_EQ(raw->RefCount(), 2);
    EXPECT_EQ(raw->AddRef(), 3);
    EXPECT_EQ(raw->Release(), 2);
  }
  EXPECT_TRUE(g_destroyed.empty());
  first.reset();
  EXPECT_EQ(g_destroyed, std::vector<std::string>{"a"});
}

TEST_F(TransferObjectTest, QueryInterfaceAnswersTheObjectsInterfacesWithOneIdentity) {
  IPtr<ITestTransfer> object = MakeTestObject("q");
  auto* impl = ImplOf<TTestTransfer>(object.get());
  ASSERT_NE(impl, nullptr);

  IPtr<vaxo::IInterface> identity = object.As<vaxo::IInterface>();
  IPtr<vaxo::IKelt2LibInterface> events = object.As<vaxo::IKelt2LibInterface>();
  ASSERT_TRUE(identity);
  ASSERT_TRUE(events);
  // Asked through either of its interfaces, the object answers one IInterface.
  EXPECT_EQ(events.As<vaxo::IInterface>().get(), identity.get());
  EXPECT_EQ(identity.get(), impl->Identity());
  EXPECT_EQ(events.As<ITestTransfer>().get(), object.get());
  // One each for object, identity and events; impl is a plain pointer, and the temporaries from As
  // have given theirs back.
  EXPECT_EQ(impl->RefCount(), 3);

  void* out = reinterpret_cast<void*>(1);
  // IDataTransfer has no identifier: the all-zero GUID is never answered.
  EXPECT_EQ(object->QueryInterface(GUID{}, &out), vaxo::E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(object->QueryInterface(IOther::IID, &out), vaxo::E_NOINTERFACE);
  EXPECT_EQ(object->QueryInterface(ITestTransfer::IID, nullptr), vaxo::E_POINTER);
  EXPECT_EQ(impl->RefCount(), 3);
}

TEST_F(TransferObjectTest, QueryInterfaceStrTakesOnlyTheRegistryForm) {
  IPtr<ITestTransfer> object = MakeTestObject("s");
  void* out = nullptr;
  EXPECT_EQ(object->QueryInterfaceStr("{5b0d7c2e-1f43-4a6b-9e21-7c3d0a9b8e11}", &out), vaxo::S_OK);
  ASSERT_EQ(out, object.get());
  // The query left a reference with the caller. Adopt takes it over without adding another, and
  // reset returns it; otherwise the count at the end would be 3, not 2.
  IPtr<ITestTransfer>::Adopt(static_cast<ITestTransfer*>(out)).reset();

  out = nullptr;
  EXPECT_EQ(object->QueryInterfaceStr("{B61377B6-1AA3-4AAE-8FB6-F57E2718D28C}", &out), vaxo::S_OK);
  IPtr<vaxo::IKelt2LibInterface> events =
      IPtr<vaxo::IKelt2LibInterface>::Adopt(static_cast<vaxo::IKelt2LibInterface*>(out));
  EXPECT_TRUE(events);

  struct Case {
    const char* text;
    vaxo::HResult expected;
  };
  // Well-formed text naming an interface the object lacks gives E_NOINTERFACE; text of the wrong
  // shape gives E_FAIL with a message. The fifth entry has the right length, so the plus sign in
  // place of a dash is what gets it refused.
  const Case cases[] = {
      {"{5B0D7C2E-1F43-4A6B-9E21-7C3D0A9B8E12}", vaxo::E_NOINTERFACE},
      {"{00000000-0000-0000-0000-000000000000}", vaxo::E_NOINTERFACE},
      {"5B0D7C2E-1F43-4A6B-9E21-7C3D0A9B8E11", vaxo::E_FAIL},  // no braces
      {"{5B0D7C2E-1F43-4A6B-9E21-7C3D0A9B8E1}", vaxo::E_FAIL},
      {"{5B0D7C2E+1F43-4A6B-9E21-7C3D0A9B8E11}", vaxo::E_FAIL},
      {"", vaxo::E_FAIL},
  };
  for (const Case& c : cases) {
    // The old message must not survive: a refused but well-formed query empties it, and a
    // malformed one replaces it with its own.
    SetLastError("stale");
    out = reinterpret_cast<void*>(1);
    EXPECT_EQ(object->QueryInterfaceStr(c.text, &out), c.expected) << c.text;
    if (c.expected == vaxo::E_FAIL) {
      EXPECT_EQ(LastError(),
                std::string("Tekst \"") + c.text + "\" nie jest poprawnym identyfikatorem GUID.");
    } else {
      EXPECT_EQ(out, nullptr) << c.text;
      EXPECT_TRUE(LastError().empty()) << c.text;
    }
  }
  EXPECT_EQ(ImplOf<TTestTransfer>(object.get())->RefCount(), 2);
}

TEST_F(TransferObjectTest, EventsAreToldOnceWithTheObjectAsSender) {
  IPtr<TSink> sink = vaxo::MakeInterfaced<TSink>();
  IPtr<ITestTransfer> object = MakeTestObject("e");
  IPtr<vaxo::IKelt2LibInterface> hook = object.As<vaxo::IKelt2LibInterface>();
  EXPECT_FALSE(hook->GetEvents());
  hook->SetEvents(sink.get());
  EXPECT_EQ(hook->GetEvents().get(), sink.get());
  vaxo::IInterface* const identity = ImplOf<TTestTransfer>(object.get())->Identity();

  // While it is told, the sender is already destroyed: taking and dropping a
  // reference, or asking it to free itself again, must not free it twice.
  std::int32_t release_answer = -1;
  // Runs inside the final release: AddRef and Release bring the count up from 0 and back to 0, and
  // Free is called on top. One name in the list afterwards shows that none of it destroyed the
  // object again.
  sink->on_destroyed = [&](vaxo::IInterface* sender) {
    sender->AddRef();
    release_answer = sender->Release();
    ImplOf<TTestTransfer>(sender)->Free();
  };
  // hook refers to the same object, so it has to go too before the reset of object can be the last
  // release.
  hook.reset();
  object.reset();
  EXPECT_EQ(sink->senders, std::vector<vaxo::IInterface*>{identity});
  EXPECT_EQ(release_answer, 0);
  EXPECT_EQ(g_destroyed, std::vector<std::string>{"e"});
  // The object gave its reference to the sink back.
  EXPECT_EQ(sink->RefCount(), 1);
}

TEST_F(TransferObjectTest, AnObjectThatDoesNotNotifyEndsWithoutTellingItsEvents) {
  IPtr<TSink> sink = vaxo::MakeInterfaced<TSink>();
  IPtr<ITestTransfer> object = MakeTestObject("form", /*notifies=*/false);
  object.As<vaxo::IKelt2LibInterface>()->SetEvents(sink.get());
  object.reset();
  EXPECT_TRUE(sink->senders.empty());
  EXPECT_EQ(g_destroyed, std::vector<std::string>{"form"});
  EXPECT_EQ(sink->RefCount(), 1);
}

TEST_F(TransferObjectTest, AnOwnedObjectOutlivesItsReferencesUntilItsOwnerFreesIt) {
  TTestObject* owned = NewTransferObject<TTestObject>("owned");
  // Must be set before the first reference goes, since the count falling to 0 would otherwise free
  // the object and leave owned dangling.
  owned->SetAutoFree(false);
  {
    IPtr<ITestTransfer> reference(owned);
    EXPECT_EQ(owned->RefCount(), 1);
  }
  EXPECT_EQ(owned->RefCount(), 0);
  EXPECT_TRUE(g_destroyed.empty());
  // Taking and dropping references again never frees it either.
  IPtr<ITestTransfer> again(owned);
  again.reset();
  EXPECT_EQ(owned->RefCount(), 0);
  EXPECT_TRUE(g_destroyed.empty());
  owned->Free();
  EXPECT_EQ(g_destroyed, std::vector<std::string>{"owned"});
}

TEST_F(TransferObjectTest, ObjectNumbersAreGivenOnFirstRequestAndKept) {
  IPtr<ITestTransfer> a = MakeTestObject("1");
  IPtr<ITestTransfer> b = MakeTestObject("2");
  IPtr<ITestTransfer> c = MakeTestObject("3");
  auto* ia = ImplOf<TDataTransfer>(a.get());
  auto* ic = ImplOf<TDataTransfer>(c.get());
  // Only distances from this number are checked, because it need not be 1. Asked in the order a,
  // c, b, the objects get first, first + 1 and first + 2, whatever order they were made in.
  const std::int32_t first = ia->IDObj();
  EXPECT_GT(first, 0);
  // b was never asked, so it took no number.
  EXPECT_EQ(ic->IDObj(), first + 1);
  EXPECT_EQ(ia->IDObj(), first);
  EXPECT_EQ(ImplOf<TDataTransfer>(b.get())->IDObj(), first + 2);
}

TEST_F(TransferObjectTest, TagAndErrorsThroughTheInterface) {
  IPtr<ITestTransfer> object = MakeTestObject("t");
  auto* impl = ImplOf<TTestTransfer>(object.get());
  EXPECT_EQ(object->GetTag(), 0);
  object->SetTag(65535);
  EXPECT_EQ(object->GetTag(), 65535);

  impl->errors = {"pierwszy", "drugi"};
  EXPECT_EQ(object->ErrorCount(), 2);
  IPtr<vaxo::IDataTransferError> second;
  ASSERT_EQ(object->GetError(1, &second), vaxo::S_OK);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetText(), "drugi");
  EXPECT_EQ(second->GetWeight(), vaxo::err_Mid);
  for (std::int32_t index : {-1, 2}) {
    // Starts out holding an error, so null afterwards shows that an index out of range clears the
    // output although the call answers S_OK.
    IPtr<vaxo::IDataTransferError> none = second;
    EXPECT_EQ(object->GetError(index, &none), vaxo::S_OK);
    EXPECT_FALSE(none) << index;
  }
  EXPECT_EQ(object->GetError(0, nullptr), vaxo::E_FAIL);
  EXPECT_EQ(LastError(), "Brak miejsca na wynik wywołania biblioteki.");

  // The exception thrown by the implementation does not cross the interface: the caller gets 0,
  // although two errors are still stored.
  impl->throw_on_count = true;
  EXPECT_EQ(object->ErrorCount(), 0);

  // An error handed out lives on its own: it outlasts the object.
  object.reset();
  EXPECT_EQ(g_destroyed, std::vector<std::string>{"t"});
  EXPECT_EQ(second->GetText(), "drugi");
}

}  // namespace
}  // namespace calc
