#include "app/layout/core/plexo2_basic.h"

#include <gtest/gtest.h>

#include <QDate>

#include "app/layout/core/classes_register.h"
#include "app/layout/core/id_basic_list.h"
#include "app/layout/core/param_values.h"
#include "shared/exception.h"

namespace app {
namespace {

// Counts how many objects of the fixture class are alive.
int g_alive = 0;

class TCountedItem : public TPlexo2IDBasic {
 public:
  PLEXO2_CLASS(TCountedItem)
  TCountedItem() { ++g_alive; }
  ~TCountedItem() override { --g_alive; }
};

class TOtherItem : public TPlexo2IDBasic {
 public:
  PLEXO2_CLASS(TOtherItem)
};

class TTestManager : public TPlexo2BasicManager {
 public:
  PLEXO2_CLASS(TTestManager)
};

class TTestComponent : public TPlexo2BasicComponent {
 public:
  PLEXO2_CLASS(TTestComponent)
  TTestComponent() = default;
  explicit TTestComponent(TPlexo2BasicComponent* owner) : TPlexo2BasicComponent(owner) {}
};

TCountedItem* NewItem(int id) {
  auto* item = new TCountedItem();
  item->SetID(id);
  return item;
}

TEST(Plexo2RefTest, LastReleaseFreesAndNullIsHarmless) {
  g_alive = 0;
  auto* item = new TCountedItem();
  EXPECT_EQ(item->RefCount(), 0);
  Plexo2AddRef(item);
  Plexo2AddRef(item);
  EXPECT_EQ(Plexo2ReleaseRef(item, true), item);  // one reference left
  EXPECT_EQ(item->RefCount(), 1);
  EXPECT_EQ(Plexo2ReleaseRef(item, true), nullptr);
  EXPECT_EQ(g_alive, 0);
  EXPECT_EQ(Plexo2ReleaseRef(nullptr, true), nullptr);
  Plexo2AddRef(nullptr);
  {
    TPlexo2Ref<TCountedItem> a(new TCountedItem());
    TPlexo2Ref<TCountedItem> b = a;
    EXPECT_EQ(a->RefCount(), 2);
  }
  EXPECT_EQ(g_alive, 0);
}

TEST(IDBasicListTest, LatestOfEqualIDsIsFoundAndReferencesAreHeld) {
  g_alive = 0;
  {
    TPlexo2IDBasicList list;
    TCountedItem* first = NewItem(7);
    TCountedItem* second = NewItem(7);
    TCountedItem* other = NewItem(12);
    EXPECT_EQ(list.Add(first), 0);
    EXPECT_EQ(list.Add(other), 1);
    EXPECT_EQ(list.Add(second), 2);
    EXPECT_EQ(list.ItemByID(7), second);
    EXPECT_EQ(list.ItemByID(12), other);
    EXPECT_EQ(list.ItemByID(1), nullptr);
    EXPECT_EQ(first->RefCount(), 1);

    TCountedItem outsider;
    Plexo2AddRef(&outsider);
    EXPECT_EQ(list.Remove(&outsider), -1);
    EXPECT_EQ(outsider.RefCount(), 1);  // left alone
    Plexo2ReleaseRef(&outsider, false);

    EXPECT_EQ(list.Remove(second), 2);  // freed: the list held the last reference
    EXPECT_EQ(g_alive, 3);              // first, other and the outsider
    EXPECT_EQ(list.ItemByID(7), first);
    list.SetItems(0, NewItem(3));  // releases the item it replaces
    EXPECT_EQ(list.ItemByID(7), nullptr);
    EXPECT_EQ(list.ItemByID(3)->ID(), 3);
    list.Delete(1);
    EXPECT_EQ(list.Count(), 1);
  }
  EXPECT_EQ(g_alive, 0);
}

TEST(ManagerTest, IDsStartAboveTheHighestRegistered) {
  TTestManager empty;
  EXPECT_EQ(empty.NewID(), 1);
  TTestManager filled;
  for (int id : {3, 12, 5}) filled.RegisterID(id);
  EXPECT_EQ(filled.NewID(), 13);
  filled.AddErr(QStringLiteral("a"));
  filled.AddErr(QStringLiteral("b"));
  EXPECT_EQ(filled.ErrorsList(), (QStringList{"a", "b"}));
}

TEST(ComponentTest, OwnerFreesItsComponentsAndNotifiesObservers) {
  QStringList events;
  auto* owner = new TTestComponent();
  auto* child = new TTestComponent(owner);
  TTestComponent observer;
  observer.SetOnNotification([&](TPlexo2BasicComponent*, TPlexo2BasicComponent* c, TOperation op) {
    if (op == opRemove)
      events << (c == owner ? QStringLiteral("owner gone") : QStringLiteral("other"));
  });
  owner->FreeNotification(&observer);
  owner->FreeNotification(&observer);  // once only
  EXPECT_EQ(owner->ComponentCount(), 1);
  EXPECT_EQ(child->Owner(), owner);
  delete owner;  // frees the child too (ASan reports a leak otherwise)
  EXPECT_EQ(events, QStringList{"owner gone"});

  // An observer that goes first is forgotten: no notice reaches freed memory.
  TTestComponent observed;
  {
    TTestComponent shortLived;
    observed.FreeNotification(&shortLived);
  }
  observed.SetComponentState(0);  // still sound; its destructor notifies nobody
}

TEST(ClassesRegisterTest, NamesKeysAndRepeats) {
  TPlexo2ClassesRegister reg;
  reg.RegisterClass(&TCountedItem::StaticClass(), {"FORMDEFINITION", "FDEF"}, true);
  reg.RegisterClass(&TOtherItem::StaticClass(), {"XY"}, false);
  reg.RegisterValuesKey(&TCountedItem::StaticClass(), 9, vt_String, {"DECIMALCHAR", "DC"});
  reg.RegisterValuesKey(&TCountedItem::StaticClass(), 10, vt_Integer, {"Width", "W"});
  EXPECT_EQ(reg.KeyNameByClass(&TCountedItem::StaticClass()), QStringLiteral("FDEF"));
  EXPECT_EQ(reg.KeyNameByClass(&TOtherItem::StaticClass()), QStringLiteral("XY"));
  EXPECT_EQ(reg.ValueIDByName(&TCountedItem::StaticClass(), "dc"), 9);
  EXPECT_EQ(reg.ValueIDByName(&TCountedItem::StaticClass(), "DecimalChar"), 9);
  EXPECT_EQ(reg.ValueIDByName(&TCountedItem::StaticClass(), "XY"), 0);
  EXPECT_EQ(reg.ValueTypeByName(&TCountedItem::StaticClass(), "w"), vt_Integer);
  EXPECT_EQ(reg.ValueNameByID(&TCountedItem::StaticClass(), 10), QStringLiteral("W"));
  EXPECT_TRUE(reg.DuplicateByKeyName("fdef"));
  EXPECT_FALSE(reg.DuplicateByKeyName("xy"));
  EXPECT_EQ(reg.ClassByKeyName("formDefinition"), &TCountedItem::StaticClass());
  EXPECT_EQ(reg.CreateByKeyName("nothing"), nullptr);
  g_alive = 0;
  TPlexo2Ref<TPlexo2Basic> created(reg.CreateByKeyName("Fdef"));
  ASSERT_TRUE(created);
  EXPECT_EQ(created->ClassType(), &TCountedItem::StaticClass());
  EXPECT_EQ(g_alive, 1);

  try {
    reg.RegisterClass(&TOtherItem::StaticClass(), {"ZZ"}, false);
    FAIL() << "a class registered twice";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Classes Register: Ta klasa jest już zarejestrowana!");
  }
  class TThird : public TPlexo2Basic {
   public:
    PLEXO2_CLASS(TThird)
  };
  try {
    reg.RegisterClass(&TThird::StaticClass(), {"Fdef"}, false);
    FAIL() << "a name registered twice";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Classes Register: Wartość klucza 'Fdef' powtarza się!");
  }
  EXPECT_THROW(reg.RegisterValuesKey(&TCountedItem::StaticClass(), 11, vt_String, {"dc"}),
               vaxo::Exception);
  // Another class may use the same key names.
  reg.RegisterValuesKey(&TOtherItem::StaticClass(), 1, vt_String, {"DC"});
  EXPECT_EQ(reg.ValueIDByName(&TOtherItem::StaticClass(), "DC"), 1);

  EXPECT_EQ(TPlexo2ClassesRegister::GetShortestName({"AB", "CD", "EFG"}), QStringLiteral("AB"));
  EXPECT_EQ(TPlexo2ClassesRegister::GetShortestName({QString(100, u'X')}), QString());
}

struct ConvertCase {
  const char* item;
  std::uint16_t type;
  QVariant expected;
  const char* error;  // empty: none
};

TEST(ParamValuesTest, ConversionsAndTheirMessages) {
  const ConvertCase cases[] = {
      {"#1F", vt_Integer, 31, ""},
      {"250", vt_Integer, 250, ""},
      {"-12", vt_Integer, -12, ""},
      {"$10", vt_Integer, 16, ""},
      {"2O", vt_Integer, 1, "Nie udało się zamienić parametru o KeyName=KEY na typ Integer"},
      {"", vt_Integer, 1, "Nie udało się zamienić parametru o KeyName=KEY na typ Integer"},
      {"99999999999", vt_Integer, 1,
       "Nie udało się zamienić parametru o KeyName=KEY na typ Integer"},
      {"0.01", vt_Double, 0.01, ""},
      {"-1.5e2", vt_Double, -150.0, ""},
      {"1,5", vt_Double, 1, "Nie udało się zamienić parametru o KeyName=KEYna typ Float"},
      {"FALSE", vt_Boolean, false, ""},
      {"0", vt_Boolean, false, ""},
      {"", vt_Boolean, false, ""},
      {"no", vt_Boolean, true, ""},
      {"Zeznanie", vt_String, QStringLiteral("Zeznanie"), ""},
      {"12,5", vt_Currency, QVariant::fromValue(TPlexo2Currency{125000}), ""},
      {"12.5", vt_Currency, 1, "Nie udało się zamienić parametru o KeyName=KEY na typ Currency"},
      {"31-12-2018", vt_Date, QDate(2018, 12, 31), ""},
      {"31-02-2018", vt_Date, 1, "Nie udało się zamienić parametru o KeyName=KEY na typ Date"},
      {"x", vt_None, 1, "Nie zdefiniowany typ parametru o KeyName=KEY"},
  };
  for (const ConvertCase& c : cases) {
    QString error;
    const QVariant v =
        ConvertParamValue(QString::fromUtf8(c.item), c.type, QStringLiteral("KEY"), error);
    EXPECT_EQ(error, QString::fromUtf8(c.error)) << c.item;
    EXPECT_EQ(v, c.expected) << c.item;
  }
}

TEST(ParamValuesTest, CommaListItems) {
  EXPECT_EQ(Plexo2ParamItems(","), (QStringList{"", ""}));
  EXPECT_EQ(Plexo2ParamItems("\",\""), QStringList{","});
  EXPECT_EQ(Plexo2ParamItems("\"1,1\",\"271,2\""), (QStringList{"1,1", "271,2"}));
  EXPECT_EQ(Plexo2ParamItems("2 50"), (QStringList{"2", "50"}));
  EXPECT_EQ(Plexo2ParamItems("\"a \"\"b\"\"\""), QStringList{"a \"b\""});
  EXPECT_EQ(Plexo2ParamItems("1,2,"), (QStringList{"1", "2", ""}));
  EXPECT_EQ(ParamValuesText({1, QStringLiteral("SOLID"), true, 0.25}),
            QStringLiteral("1,SOLID,True,0.25"));
}

}  // namespace
}  // namespace app
