/*
 * Checks GUID parsing, printing and creation, then interface queries and the lifetime of objects
 * held through IPtr. One small class implements two unrelated interfaces, so queries can go from
 * one to the other, down to a base and back up. Its destructor appends to a shared list, which
 * shows when and how often an object is freed; tests that read the list clear it first.
 */
#include "shared/interface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vaxo::GUID;
using vaxo::IPtr;

class INamed : public vaxo::IInterface {
 public:
  static constexpr GUID IID = vaxo::MakeGUID("{8E0D2A11-5A3C-4C0B-9A51-0B3E6F2C1D01}");
  virtual std::string Name() = 0;
};

// Naming INamed as BaseInterface lets an object that lists only INamedEx answer queries for INamed
// too.
class INamedEx : public INamed {
 public:
  static constexpr GUID IID = vaxo::MakeGUID("{8E0D2A11-5A3C-4C0B-9A51-0B3E6F2C1D02}");
  using BaseInterface = INamed;
  virtual int Number() = 0;
};

class ICounter : public vaxo::IInterface {
 public:
  static constexpr GUID IID = vaxo::MakeGUID("{8E0D2A11-5A3C-4C0B-9A51-0B3E6F2C1D03}");
  virtual int Next() = 0;
};

// Thing does not implement this one, so queries for it must fail.
class IUnknownToObject : public vaxo::IInterface {
 public:
  static constexpr GUID IID = vaxo::MakeGUID("{8E0D2A11-5A3C-4C0B-9A51-0B3E6F2C1D04}");
};

std::vector<std::string> destroyed;

class Thing : public vaxo::TInterfacedObject<INamedEx, ICounter> {
 public:
  explicit Thing(std::string name) : name_(std::move(name)) {}
  ~Thing() override { destroyed.push_back(name_); }
  std::string Name() override { return name_; }
  int Number() override { return 7; }
  int Next() override { return ++n_; }

 private:
  std::string name_;
  int n_ = 0;
};

TEST(Guid, ParsesAndPrintsTheBracedForm) {
  const auto g = GUID::TryParse("{d6e6207c-286c-44e8-9ca1-f43ef77a0f5d}");
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(g->ToString(), "{D6E6207C-286C-44E8-9CA1-F43EF77A0F5D}");
  EXPECT_EQ(GUID::TryParse("D6E6207C-286C-44E8-9CA1-F43EF77A0F5D"), g);
  // In turn: empty, one digit short, an underscore for a dash, a digit that is not hexadecimal,
  // and an opening brace without its closing one.
  for (const char* bad :
       {"", "{D6E6207C-286C-44E8-9CA1-F43EF77A0F5}", "{D6E6207C_286C-44E8-9CA1-F43EF77A0F5D}",
        "{G6E6207C-286C-44E8-9CA1-F43EF77A0F5D}", "{D6E6207C-286C-44E8-9CA1-F43EF77A0F5D"})
    EXPECT_FALSE(GUID::TryParse(bad).has_value()) << bad;
}

TEST(Guid, CreatedGuidsAreDistinctVersion4) {
  const GUID a = GUID::Create(), b = GUID::Create();
  EXPECT_NE(a, b);
  // The version is the top four bits of Data3; the variant is the top two bits of Data4[0], which
  // must be binary 10, hence 0x80.
  EXPECT_EQ(a.Data3 >> 12, 4);
  EXPECT_EQ(a.Data4[0] & 0xC0, 0x80);
  EXPECT_EQ(GUID::TryParse(a.ToString()), a);
}

TEST(Interface, QueryAnswersOwnBaseAndIUnknownInterfaces) {
  destroyed.clear();
  {
    IPtr<ICounter> counter = vaxo::MakeInterfaced<Thing>("a");
    EXPECT_EQ(counter->Next(), 1);
    IPtr<INamed> named = counter.As<INamed>();  // through BaseInterface
    ASSERT_TRUE(named);
    EXPECT_EQ(named->Name(), "a");
    IPtr<INamedEx> ex = named.As<INamedEx>();
    ASSERT_TRUE(ex);
    EXPECT_EQ(ex->Number(), 7);
    // The same object answers through every interface.
    EXPECT_EQ(ex.As<ICounter>()->Next(), 2);
    EXPECT_TRUE(counter.As<vaxo::IInterface>());
    EXPECT_FALSE(counter.As<IUnknownToObject>());
    // Starts as non-null so the check below proves that a failed query clears it.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(counter->QueryInterface(IUnknownToObject::IID, &out), vaxo::E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(counter->QueryInterface(ICounter::IID, nullptr), vaxo::E_POINTER);
    EXPECT_TRUE(destroyed.empty());
  }
  EXPECT_EQ(destroyed, std::vector<std::string>{"a"});
}

TEST(Interface, LastReleaseInAnyOrderFreesOnce) {
  destroyed.clear();
  IPtr<ICounter> a = vaxo::MakeInterfaced<Thing>("x");
  IPtr<INamed> b = a.As<INamed>();
  IPtr<INamed> c = b;
  IPtr<INamed> d = std::move(c);
  EXPECT_FALSE(c);
  a.reset();
  b.reset();
  EXPECT_TRUE(destroyed.empty());
  // Detach hands over the reference without releasing it and Adopt takes it without adding one, so
  // clearing e drops the last.
  INamed* raw = d.Detach();
  EXPECT_TRUE(destroyed.empty());
  IPtr<INamed> e = IPtr<INamed>::Adopt(raw);
  e = nullptr;
  EXPECT_EQ(destroyed, std::vector<std::string>{"x"});
}

}  // namespace
