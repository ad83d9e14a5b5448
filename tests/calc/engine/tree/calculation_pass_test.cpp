#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/tree/global_settings.h"
#include "shared/exception.h"
#include "support/engine_test_nodes.h"

namespace calc::test {
namespace {

// A tree of amount fields; `order` records each calculation as it starts.
class CalculationPassTest : public ::testing::Test {
 protected:
  TTestKwota* Field(const std::string& name, TFormNode* parent = nullptr) {
    auto* field = MakeNode<TTestKwota>(parent != nullptr ? parent : tree.root.get(), name);
    fields.push_back(field);
    return field;
  }
  // Sets the formula and records the order of calculations (the check
  // phase runs formulas again, with writes ignored; those runs are not
  // recorded).
  void Formula(TTestKwota* field, std::function<void(TTestKwota&)> f) {
    field->formula = [this, f](TTestKwota& self) {
      if (tree.gs().Calculation()) order.push_back(self.Caption());
      f(self);
    };
  }
  void Pass() { tree.gs().PerformCalculations(); }
  void ResetCounts() {
    for (TTestKwota* field : fields) field->calc_count = field->check_count = 0;
    order.clear();
  }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(order.begin(), order.end(), name));
  }

  TestTree<> tree;
  std::vector<TTestKwota*> fields;
  std::vector<std::string> order;
};

TEST_F(CalculationPassTest, ChainIsCalculatedOnDemandOnceAndLinked) {
  TTestKwota* x = Field("x");
  TTestKwota* a = Field("a");
  TTestKwota* b = Field("b");
  TTestKwota* c = Field("c");
  Formula(a, [&](TTestKwota& self) { self.SetValue(x->Value() + Zlote(1)); });
  Formula(b, [&](TTestKwota& self) { self.SetValue(a->Value() * 2); });
  Formula(c, [&](TTestKwota& self) { self.SetValue(b->Value() + Zlote(3)); });
  Pass();
  EXPECT_EQ(c->Value(), Zlote(5));
  ResetCounts();

  x->SetValue(Zlote(10));
  EXPECT_TRUE(a->ToCalculate() && b->ToCalculate() && c->ToCalculate());
  // Reading the end of the chain calculates what it depends on first.
  EXPECT_EQ(c->Value(), Zlote(25));
  EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_FALSE(a->ToCalculate() || b->ToCalculate() || c->ToCalculate());
  Pass();
  EXPECT_EQ(order.size(), 3u);  // nothing calculated twice

  EXPECT_TRUE(b->ParamForCalcClients().Contains(c));
  EXPECT_TRUE(c->ParamForCalcProviders().Contains(b));
  EXPECT_TRUE(x->ParamForCalcClients().Contains(a));
  EXPECT_FALSE(x->ParamForCalcClients().Contains(c));
  EXPECT_TRUE(c->ValueProviders().Empty());  // a node writing itself is no writer
}

// A reader calculated again and again reading its providers in a changing
// order, some twice in a row, some not at all: each provider is listed once,
// in the order of its first read over all the calculations, and lists the
// reader once (the reader's list is asked where its last read was found).
TEST_F(CalculationPassTest, RereadsInAnotherOrderListEachProviderOnceInFirstReadOrder) {
  TTestKwota* trigger = Field("t");
  std::vector<TTestKwota*> providers;
  for (int i = 0; i < 24; ++i) providers.push_back(Field("p" + std::to_string(i)));
  TTestKwota* reader = Field("r");
  std::vector<std::size_t> reads;
  Formula(reader, [&](TTestKwota& self) {
    Currency sum = trigger->Value();
    for (const std::size_t i : reads) sum = AmountAdd(sum, providers[i]->Value());
    self.SetValue(sum);
  });
  std::mt19937 gen(7);
  std::vector<TFormNode*> first_reads{trigger};
  for (int pass = 0; pass < 30; ++pass) {
    reads.clear();
    std::uniform_int_distribution<std::size_t> pick(0, providers.size() - 1);
    const int count = pass % 5 == 0 ? 0 : static_cast<int>(pick(gen));
    for (int k = 0; k < count; ++k) {
      const std::size_t i = pass % 3 == 0 ? static_cast<std::size_t>(k) : pick(gen);
      reads.push_back(i);
      if (k % 4 == 0) reads.push_back(i);  // read again at once
    }
    for (const std::size_t i : reads)
      if (std::find(first_reads.begin(), first_reads.end(), providers[i]) == first_reads.end())
        first_reads.push_back(providers[i]);
    trigger->SetValue(Zlote(pass + 1));
    Pass();
    ASSERT_FALSE(reader->ToCalculate()) << pass;
    std::vector<TFormNode*> listed;
    const TCalcLinks& read = reader->ParamForCalcProviders();
    for (std::size_t i = 0; i < read.SlotCount(); ++i)
      if (TFormNode* node = read.Slot(i)) listed.push_back(node);
    ASSERT_EQ(listed, first_reads) << pass;
    for (TFormNode* provider : first_reads) {
      const TCalcLinks& clients = provider->ParamForCalcClients();
      int times = 0;
      for (std::size_t i = 0; i < clients.SlotCount(); ++i) times += clients.Slot(i) == reader;
      ASSERT_EQ(times, 1) << pass;
    }
  }
}

// A form switched off alone, with no value written: what was read from its
// fields is due again, so a sum over it drops the disabled value, and takes
// it back when the form is switched on.
TEST_F(CalculationPassTest, ABranchSwitchedOffAloneIsReadAgainByWhatReadIt) {
  auto* formularz = MakeNode<TTestForm>(tree.root.get(), "formularz");
  TTestKwota* a = Field("a", formularz);
  TTestKwota* b = Field("b");
  TTestKwota* suma = Field("suma");
  Formula(suma, [&](TTestKwota& self) { self.SetValue(AmountAdd(a->Value(), b->Value())); });
  a->SetValue(Zlote(100));
  b->SetValue(Zlote(20));
  Pass();
  EXPECT_EQ(suma->Value(), Zlote(120));  // 100 + 20

  formularz->SetEnabled(false);
  EXPECT_TRUE(suma->ToCalculate());
  EXPECT_FALSE(b->ToCalculate());
  Pass();
  EXPECT_EQ(suma->Value(), Zlote(20));  // 0 + 20

  formularz->SetEnabled(true);
  Pass();
  EXPECT_EQ(suma->Value(), Zlote(120));
}

TEST_F(CalculationPassTest, DiamondIsCalculatedOncePerPassWithFreshInputs) {
  TTestKwota* x = Field("x");
  TTestKwota* d = Field("d");  // made before its inputs: the pass meets it first
  TTestKwota* b = Field("b");
  TTestKwota* c = Field("c");
  Formula(b, [&](TTestKwota& self) { self.SetValue(x->Value() + Zlote(1)); });
  Formula(c, [&](TTestKwota& self) { self.SetValue(x->Value() * 2); });
  Formula(d, [&](TTestKwota& self) { self.SetValue(b->Value() + c->Value()); });
  Pass();

  struct Case {
    Currency x;
    Currency d;
  };
  const Case cases[] = {
      {Zlote(1), Zlote(4)}, {Zlote(10), Zlote(31)}, {-Zlote(2), -Zlote(5)}, {Zlote(10), Zlote(31)}};
  for (const Case& t : cases) {
    ResetCounts();
    x->SetValue(t.x);
    Pass();
    EXPECT_EQ(d->Value(), t.d) << t.x;
    // The pass meets the nodes in the order x invalidated them (b, its
    // reader d, then c); d reads c before c's own turn, so c is done first.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "c"}));
    EXPECT_EQ(d->calc_count, 1);
  }
}

TEST_F(CalculationPassTest, InvalidationReachesOnlyTheDependants) {
  TTestKwota* x1 = Field("x1");
  TTestKwota* a1 = Field("a1");
  TTestKwota* b1 = Field("b1");
  TTestKwota* x2 = Field("x2");
  TTestKwota* a2 = Field("a2");
  TTestKwota* b2 = Field("b2");
  Formula(a1, [&](TTestKwota& self) { self.SetValue(x1->Value()); });
  Formula(b1, [&](TTestKwota& self) { self.SetValue(a1->Value()); });
  Formula(a2, [&](TTestKwota& self) { self.SetValue(x2->Value()); });
  Formula(b2, [&](TTestKwota& self) { self.SetValue(a2->Value() + b1->Value()); });
  // Keep the earlier edit's short lock: releasing it recalculates that input.
  tree.gs().SetAutoClearShortLock(false);
  Pass();
  ResetCounts();

  x2->SetValue(Zlote(3));
  EXPECT_TRUE(a2->ToCalculate() && b2->ToCalculate());
  EXPECT_FALSE(a1->ToCalculate() || b1->ToCalculate() || x1->ToCalculate());
  Pass();
  EXPECT_EQ(b2->Value(), Zlote(3));
  EXPECT_EQ(order, (std::vector<std::string>{"a2", "b2"}));

  ResetCounts();
  x1->SetValue(Zlote(4));  // b2 reads b1, so it follows too
  EXPECT_TRUE(b2->ToCalculate());
  EXPECT_FALSE(a2->ToCalculate());
  Pass();
  EXPECT_EQ(b2->Value(), Zlote(7));
  EXPECT_EQ(Count("a2"), 0);
  EXPECT_EQ(Count("b2"), 1);
}

TEST_F(CalculationPassTest, CircularReadsSeeTheCurrentValueAndTerminate) {
  TTestKwota* x = Field("x");
  TTestKwota* a = Field("a");
  TTestKwota* b = Field("b");
  TTestKwota* self_reader = Field("s");
  Formula(a, [&](TTestKwota& self) { self.SetValue(x->Value() + b->Value()); });
  Formula(b, [&](TTestKwota& self) { self.SetValue(a->Value() + Zlote(1)); });
  // Reading itself gives the value it holds before this calculation.
  Formula(self_reader, [&](TTestKwota& self) { self.SetValue(self.Value() + Zlote(1)); });
  Pass();
  // a runs first, b reads a's old value (0).
  EXPECT_EQ(b->Value(), Zlote(1));
  EXPECT_EQ(a->Value(), Zlote(1));
  EXPECT_EQ(self_reader->Value(), Zlote(1));
  EXPECT_EQ(Count("a"), 1);
  EXPECT_EQ(Count("b"), 1);
  EXPECT_TRUE(a->ParamForCalcClients().Contains(b));
  EXPECT_TRUE(b->ParamForCalcClients().Contains(a));

  ResetCounts();
  x->SetValue(Zlote(10));
  Pass();
  EXPECT_EQ(Count("a"), 1);
  EXPECT_EQ(Count("b"), 1);
  EXPECT_EQ(Count("s"), 0);
  EXPECT_EQ(b->Value(), Zlote(2));   // a's value before this pass + 1
  EXPECT_EQ(a->Value(), Zlote(12));  // x + the new b
  EXPECT_EQ(tree.gs().CalculationDepth(), 0u);
}

TEST_F(CalculationPassTest, WrittenNodeForcesItsWritersWhenItsOtherInputsChange) {
  TTestKwota* y = Field("y");
  TTestKwota* source = Field("source");
  TTestKwota* target = Field("target");
  TTestKwota* reader = Field("reader");
  // target is the writer's output; its own calculation reads y.
  Formula(source, [&](TTestKwota& self) {
    self.SetValue(Zlote(2));
    target->SetValue(Zlote(40));
  });
  Formula(target, [&](TTestKwota&) { (void)y->Value(); });
  Formula(reader, [&](TTestKwota& self) { self.SetValue(target->Value()); });
  Pass();
  EXPECT_EQ(reader->Value(), Zlote(40));
  EXPECT_TRUE(target->ValueProviders().Contains(source));
  EXPECT_TRUE(source->ValueClients().Contains(target));
  EXPECT_TRUE(target->IsResultField());
  EXPECT_EQ(target->LastUpdateBy(), lubCalculations);

  ResetCounts();
  y->SetValue(Zlote(1));
  Pass();
  EXPECT_EQ(Count("source"), 1);
  EXPECT_EQ(Count("target"), 1);
  EXPECT_EQ(target->Value(), Zlote(40));
  // The writer rewrote the same value: nothing became due again.
  EXPECT_EQ(Count("reader"), 1);
  ResetCounts();
  Pass();
  EXPECT_TRUE(order.empty());
}

TEST_F(CalculationPassTest, WriteAfterReadAndAfterCheckAreLoggedAndRelinked) {
  TTestKwota* a = Field("a");
  TTestKwota* b = Field("b");
  TTestKwota* c = Field("c");
  bool write_b = false;
  Formula(a, [&](TTestKwota&) {
    const Currency seen = b->Value();
    if (write_b) b->SetValue(seen + Zlote(1));
  });
  c->check = [&](TTestKwota&) { b->AddErr(errLow, TUserMsg{"z c", {}}); };
  Pass();
  EXPECT_TRUE(b->ParamForCalcClients().Contains(a));
  EXPECT_TRUE(b->CheckProviders().Contains(c));

  write_b = true;
  a->ResetValue();
  Pass();
  TTextLog& log = tree.gs().WriteAfterReadLog();
  ASSERT_EQ(log.Count(), 1);
  EXPECT_EQ(log[0], "Obiekt TTestKwota najpierw odczytuje a później zmienia obiekt TTestKwota\r\n" +
                        std::string(30, '-'));
  EXPECT_FALSE(b->ParamForCalcClients().Contains(a));
  EXPECT_TRUE(b->ValueProviders().Contains(a));
  EXPECT_TRUE(a->ValueClients().Contains(b));

  // c added messages to b and now writes it: logged, not linked as writer.
  Formula(c, [&](TTestKwota&) { b->SetValue(Zlote(7)); });
  c->ResetValue();
  Pass();
  TTextLog& check_log = tree.gs().WriteAfterCheckLog();
  ASSERT_GE(check_log.Count(), 1);
  EXPECT_EQ(check_log[0],
            "Obiekt TTestKwota najpierw dodaje komunikaty na obiekcie TTestKwota a później zmienia "
            "jego wartość\r\n" +
                std::string(30, '-'));
  EXPECT_FALSE(b->ValueProviders().Contains(c));
  tree.root->ClearLogs();
  EXPECT_EQ(log.Count(), 0);
  EXPECT_EQ(check_log.Count(), 0);
}

// How the value the user typed into `target` is protected.
struct RefusalCase {
  const char* name;
  void (*protect)(TTestKwota* target, TGlobalSettings& gs);
};

class RefusedWriteTest : public CalculationPassTest,
                         public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedWriteTest, CalculatedWriteIsRefusedAndReportedAsValueNotEqual) {
  TTestKwota* x = Field("x");
  TTestKwota* target = Field("target");
  Formula(target, [&](TTestKwota& self) { self.SetValue(x->Value() * 2); });
  x->SetValue(Zlote(2));
  Pass();
  ASSERT_EQ(target->Value(), Zlote(4));

  target->SetValue(Zlote(100));
  GetParam().protect(target, tree.gs());
  x->SetValue(Zlote(3));
  Pass();
  EXPECT_EQ(target->Value(), Zlote(100));
  EXPECT_TRUE(target->ToRecalculate());
  ASSERT_EQ(target->ErrorCount(), 1);
  EXPECT_EQ(target->Errors()->GetError(0)->Text(),
            "W poz. " + target->NumerPola() + " wartość jest niezgodna z obliczoną.");
  EXPECT_EQ(target->Errors()->GetError(0)->Weight(), errHigh);
  EXPECT_TRUE(target->HasValueNotEqualError());
  // The refused write stored nothing: the value is still the user's, as a
  // save or a conversion that carries the user's values must see it.
  EXPECT_EQ(target->LastUpdateBy(), lubExternal);
}

INSTANTIATE_TEST_SUITE_P(
    Protections, RefusedWriteTest,
    ::testing::Values(
        RefusalCase{"UserLock",
                    [](TTestKwota* t, TGlobalSettings&) { t->SetCalcLockByUser(true); }},
        RefusalCase{"ProgramLock", [](TTestKwota* t, TGlobalSettings&) { t->SetCalcLock(true); }},
        RefusalCase{"CalculationOff",
                    [](TTestKwota*, TGlobalSettings& gs) { gs.SetCalcEnabled(false); }},
        // The short lock stays while the user edits nothing else.
        RefusalCase{"ShortLockOfTheLatestEdit",
                    [](TTestKwota*, TGlobalSettings& gs) { gs.SetAutoClearShortLock(false); }}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(CalculationPassTest, TypedValueKeepsItsShortLockUntilAnotherFieldIsEdited) {
  TTestKwota* x = Field("x");
  TTestKwota* other = Field("other");
  TTestKwota* target = Field("target");
  Formula(target, [&](TTestKwota& self) { self.SetValue(x->Value() * 2); });
  x->SetValue(Zlote(2));
  Pass();

  target->SetValue(Zlote(100));
  EXPECT_TRUE(target->ShortLock());
  EXPECT_EQ(tree.gs().ShortLockField(), target);
  EXPECT_EQ(target->LastUpdateBy(), lubExternal);
  Pass();  // the typed value stays and differs from the computed one
  EXPECT_EQ(target->Value(), Zlote(100));
  EXPECT_EQ(target->ErrorCount(), 1);
  EXPECT_EQ(target->LastUpdateBy(), lubExternal);

  other->SetValue(Zlote(1));  // the user moves on
  EXPECT_FALSE(target->ShortLock());
  EXPECT_FALSE(tree.gs().HasShortLockField(target));
  EXPECT_TRUE(target->ToCalculate());
  Pass();
  EXPECT_EQ(target->Value(), Zlote(4));
  EXPECT_EQ(target->ErrorCount(), 0);
  EXPECT_TRUE(target->IsResultField());
}

TEST_F(CalculationPassTest, StaleShortLockIsDroppedByTheNextRead) {
  TTestKwota* x = Field("x");
  TTestKwota* target = Field("target");
  Formula(target, [&](TTestKwota& self) { self.SetValue(x->Value() + Zlote(1)); });
  Pass();
  target->SetValue(Zlote(50));
  Pass();
  // Out of the short-lock list but still holding the lock.
  tree.gs().RemoveShortLockField(target);
  ASSERT_TRUE(target->ShortLock());
  EXPECT_EQ(target->Value(), Zlote(1));
  EXPECT_FALSE(target->ShortLock());
}

TEST_F(CalculationPassTest, ChecksRunOnlyInTheCheckPhaseAndAreRebuiltEachTime) {
  TTestKwota* x = Field("x");
  TTestKwota* a = Field("a");
  TTestKwota* b = Field("b");
  // Errors added during the calculation phase are dropped; the check phase
  // runs the calculation again, and what it adds then stays.
  Formula(a, [&](TTestKwota& self) {
    if (tree.gs().Calculation())
      self.AddErr(errHigh, TUserMsg{"w obliczeniu", {}});
    else
      self.AddErr(errInfo, TUserMsg{"w sprawdzaniu", {}});
  });
  a->check = [&](TTestKwota& self) {
    if (x->Value() > 0) b->AddErr(errMid, TUserMsg{"x dodatnie", {}});
    self.AddErr(errLow, TUserMsg{"zawsze %s", {}}, {"tak"});
  };
  b->AddErr(errHigh, TUserMsg{"między przebiegami", {}});
  EXPECT_EQ(b->ErrorCount(), 0);

  x->SetValue(Zlote(1));
  Pass();
  ASSERT_EQ(a->ErrorCount(), 2);
  EXPECT_EQ(a->Errors()->GetError(0)->Text(), "w sprawdzaniu");
  EXPECT_EQ(a->Errors()->GetError(1)->Text(), "zawsze tak");
  ASSERT_EQ(b->ErrorCount(), 1);
  EXPECT_EQ(b->Errors()->GetError(0)->Text(), "x dodatnie");
  EXPECT_TRUE(b->CheckProviders().Contains(a));
  EXPECT_TRUE(a->ParamForCheckProviders().Contains(x));

  // Checking again rebuilds the lists instead of adding to them.
  a->ResetValue();
  Pass();
  EXPECT_EQ(a->ErrorCount(), 2);
  EXPECT_EQ(b->ErrorCount(), 1);

  // a's rule no longer fires: b's error goes although b itself did not change.
  x->SetValue(-Zlote(1));
  Pass();
  EXPECT_EQ(b->ErrorCount(), 0);
  EXPECT_EQ(a->ErrorCount(), 2);
  EXPECT_TRUE(tree.gs().Calculation());
}

// The check runs a calculation again only when its run can add something
// there: a message, something that depends on the phase, a result mark set
// outside the writers' protocol, an amount out of range. The switch that
// runs every one again gives the same messages.
TEST_F(CalculationPassTest, TheCheckRunsACalculationAgainOnlyWhenItCanAddSomething) {
  TTestKwota* x = Field("x");
  TTestKwota* cicha = Field("cicha");
  TTestKwota* z_komunikatem = Field("z komunikatem");
  TTestKwota* pytajaca = Field("pytajaca");
  TTestKwota* ze_znacznikiem = Field("ze znacznikiem");
  TTestKwota* poza_zakresem = Field("poza zakresem");
  cicha->formula = [&](TTestKwota& self) { self.SetValue(x->Value() + Zlote(1)); };
  z_komunikatem->formula = [&](TTestKwota& self) {
    self.SetValue(x->Value());
    if (x->Value() > Zlote(5)) x->AddErr(errMid, TUserMsg{"x ponad 5 zł", {}});
  };
  pytajaca->formula = [&](TTestKwota& self) {
    static_cast<void>(x->Value());
    if (!tree.gs().Calculation()) self.AddErr(errInfo, TUserMsg{"tylko w sprawdzaniu", {}});
  };
  ze_znacznikiem->formula = [&](TTestKwota& self) {
    self.SetValue(x->Value());
    self.SetIsResultField(false);
  };
  poza_zakresem->formula = [&](TTestKwota&) {
    static_cast<void>(x->Value());
    throw TAmountOutOfRange();
  };
  // Runs after an edit of x to 3 zł and to 7 zł: the calculation, then the
  // check's when there is one (the message is added only above 5 zł).
  struct Wiersz {
    TTestKwota* pole;
    int przy3;
    int przy7;
  };
  const Wiersz wiersze[] = {{cicha, 1, 1},
                            {z_komunikatem, 1, 2},
                            {pytajaca, 2, 2},
                            {ze_znacznikiem, 2, 2},
                            {poza_zakresem, 2, 2}};
  for (const bool kazde : {false, true}) {
    SCOPED_TRACE(kazde ? "every calculation run again" : "skipped where nothing is added");
    tree.gs().SetCheckRunsEveryCalculation(kazde);
    for (const std::int64_t zlote : {3, 7}) {
      x->SetValue(Zlote(zlote));
      for (const Wiersz& w : wiersze) w.pole->runs = 0;
      Pass();
      for (const Wiersz& w : wiersze)
        EXPECT_EQ(w.pole->runs, kazde ? 2 : (zlote == 3 ? w.przy3 : w.przy7))
            << w.pole->Caption() << ", " << zlote;
      EXPECT_EQ(cicha->Value(), Zlote(zlote + 1));
      EXPECT_FALSE(ze_znacznikiem->IsResultField());
      ASSERT_EQ(x->ErrorCount(), zlote > 5 ? 1 : 0);
      if (zlote > 5) {
        EXPECT_EQ(x->Errors()->GetError(0)->Text(), "x ponad 5 zł");
      }
      ASSERT_EQ(pytajaca->ErrorCount(), 1);
      EXPECT_EQ(pytajaca->Errors()->GetError(0)->Text(), "tylko w sprawdzaniu");
      ASSERT_EQ(poza_zakresem->ErrorCount(), 1);
      EXPECT_EQ(poza_zakresem->Errors()->GetError(0)->Text(), TAmountOutOfRange::kMessage);
    }
  }
}

// A rule that writes many positions and checks them: each position's check
// frees its messages and runs its writer's check again, before its own.
// Within one check pass a run made already gives each position its messages
// back in the same place instead; an input of the rule changed makes it run
// afresh in the next pass.
TEST_F(CalculationPassTest, ARuleAcrossPositionsRunsOncePerCheckPass) {
  TTestKwota* x = Field("x");
  TTestKwota* regula = Field("reguła");
  std::vector<TTestKwota*> pozycje;
  for (int i = 0; i < 5; ++i) {
    TTestKwota* p = Field("poz. " + std::to_string(i + 1));
    p->check = [](TTestKwota& self) { self.AddErr(errLow, TUserMsg{"własny", {}}); };
    pozycje.push_back(p);
  }
  regula->formula = [&](TTestKwota& self) {
    for (std::size_t i = 0; i < pozycje.size(); ++i)
      pozycje[i]->SetValue(AmountMul(x->Value(), static_cast<std::int64_t>(i + 1)));
    self.SetValue(x->Value());
  };
  regula->check = [&](TTestKwota&) {
    for (TTestKwota* p : pozycje) {
      p->AddErr(errMid, TUserMsg{"reguła: %s", {}}, {p->Value() > 0 ? "dodatnia" : "niedodatnia"});
      if (p->Value() > Zlote(10)) p->AddErr(errHigh, TUserMsg{"ponad 10 zł", {}});
    }
  };
  auto komunikaty = [](TFormNode* node) {
    std::vector<std::string> out;
    for (int i = 0; i < node->ErrorCount(); ++i) out.push_back(node->Errors()->GetError(i)->Text());
    return out;
  };
  int przebiegi_oddane = 0;
  int przebiegi_kazde = 0;
  for (const bool kazde : {false, true}) {
    SCOPED_TRACE(kazde ? "every check run again" : "messages given back");
    tree.gs().SetCheckRunsEveryCalculation(kazde);
    for (const std::int64_t zlote : {4, 12, -1}) {
      x->SetValue(Zlote(zlote));
      regula->check_count = 0;
      Pass();
      (kazde ? przebiegi_kazde : przebiegi_oddane) += regula->check_count;
      // Position i holds i times x: 4, 8, 12, 16, 20 zł; 12, ... 60 zł;
      // -1, ... -5 zł.
      for (std::size_t i = 0; i < pozycje.size(); ++i) {
        const std::int64_t wartosc = zlote * static_cast<std::int64_t>(i + 1);
        std::vector<std::string> oczekiwane{wartosc > 0 ? "reguła: dodatnia"
                                                        : "reguła: niedodatnia"};
        if (wartosc > 10) oczekiwane.push_back("ponad 10 zł");
        oczekiwane.push_back("własny");
        EXPECT_EQ(komunikaty(pozycje[i]), oczekiwane) << pozycje[i]->Caption() << ", " << zlote;
      }
    }
  }
  // The same passes, with the rule's checks given back where they can be,
  // run it fewer times.
  EXPECT_LT(przebiegi_oddane, przebiegi_kazde);
}

TEST_F(CalculationPassTest, WritesOfTheCheckPhaseAreIgnored) {
  TTestKwota* a = Field("a");
  TTestKwota* b = Field("b");
  Formula(a, [&](TTestKwota& self) { self.SetValue(Zlote(1)); });
  a->check = [&](TTestKwota& self) {
    self.SetValue(Zlote(99));
    b->SetValue(Zlote(98));
    b->SetEmpty(false);
  };
  Pass();
  EXPECT_EQ(a->Value(), Zlote(1));
  EXPECT_TRUE(b->Empty());
  EXPECT_FALSE(b->ValueProviders().Contains(a));
}

TEST_F(CalculationPassTest, PassOverNothingChangedCalculatesNothing) {
  TTestKwota* a = Field("a");
  Formula(a, [&](TTestKwota& self) { self.SetValue(Zlote(1)); });
  Pass();
  EXPECT_TRUE(tree.gs().UpdatedObjectSet().Empty());
  ResetCounts();
  Pass();
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(a->check_count, 0);
  EXPECT_TRUE(tree.gs().Calculation());
}

TEST_F(CalculationPassTest, ModelFaultsRaiseAndLeaveTheStackConsistent) {
  TTestKwota* a = Field("a");
  TTestKwota* b = Field("b");
  Formula(b, [&](TTestKwota& self) { self.SetValue(a->Value()); });
  Formula(a, [&](TTestKwota&) { throw vaxo::Exception("błąd modelu"); });
  EXPECT_THROW(Pass(), vaxo::Exception);
  EXPECT_EQ(tree.gs().CalculationDepth(), 0u);
  EXPECT_FALSE(a->Calculating() || b->Calculating());
  EXPECT_TRUE(tree.gs().Calculation());

  Formula(a, [&](TTestKwota& self) { self.SetValue(Zlote(3)); });
  a->ResetValue();
  b->ResetValue();
  Pass();
  EXPECT_EQ(b->Value(), Zlote(3));

  // A node on top of the stack that is not calculating writes itself.
  tree.gs().RegisterCalculating(a);
  try {
    a->SetValue(Zlote(5));
    ADD_FAILURE() << "no exception";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "prawdopodobnie, ktoś pominął wykonanie głównej Calculate");
  }
  tree.gs().UnregisterCalculating();

  TTestForm* form = MakeNode<TTestForm>(tree.root.get(), "form");
  try {
    form->AppUpdatedObject(form);
    ADD_FAILURE() << "no exception";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Proba rejestracji zmiany obiektu na samym sobie");
  }
}

TEST_F(CalculationPassTest, FormsCollectTheirChangesForTheInterface) {
  auto* set = MakeNode<TTestSet>(tree.root.get(), "set");
  auto* form = MakeNode<TTestForm>(set, "form");
  TTestKwota* x = Field("x", form);
  TTestKwota* y = Field("y", form);
  TTestKwota* sys = Field("sys", form);
  sys->SetSysObject(true);
  Formula(y, [&](TTestKwota& self) { self.SetValue(x->Value() + Zlote(1)); });
  while (form->GetNextModifedObject() != nullptr) {
  }
  EXPECT_EQ(form->UpdatedObjectSet(), nullptr);

  x->SetValue(Zlote(1));
  sys->SetValue(Zlote(1));
  EXPECT_TRUE(set->UpdatedObjectSet()->Contains(form));
  EXPECT_TRUE(tree.gs().UpdatedObjectSet().Contains(sys));
  std::vector<TFormNode*> changed;
  while (TFormNode* node = form->GetNextModifedObject()) changed.push_back(node);
  EXPECT_EQ(changed, (std::vector<TFormNode*>{x, y}));
  EXPECT_EQ(y->Value(), Zlote(2));
}

TEST_F(CalculationPassTest, LoadingDataReadsWithoutCalculating) {
  TTestKwota* a = Field("a");
  Formula(a, [&](TTestKwota& self) { self.SetValue(Zlote(1)); });
  tree.gs().SetLoadingData(true);
  EXPECT_EQ(a->Value(), 0);
  EXPECT_TRUE(a->ToCalculate());
  EXPECT_EQ(a->calc_count, 0);
  tree.gs().SetLoadingData(false);
  EXPECT_EQ(a->Value(), Zlote(1));
}

TEST_F(CalculationPassTest, FullCheckReportsRequiredEmptyNodes) {
  TTestKwota* named = Field("Kwota przychodu");
  TTestKwota* filled = Field("filled");
  named->SetRequired(true);
  filled->SetRequired(true);
  filled->SetValue(Zlote(1));
  Pass();
  EXPECT_EQ(named->ErrorCount(), 0);

  tree.gs().SetCheckAllErrors(true);
  EXPECT_TRUE(named->ToCalculate());
  Pass();
  ASSERT_EQ(named->ErrorCount(), 1);
  EXPECT_EQ(named->Errors()->GetError(0)->Text(), "Wymagane wypełnienie poz.\"Kwota przychodu\".");
  EXPECT_EQ(named->Errors()->GetError(0)->Weight(), errLow);
  EXPECT_EQ(filled->ErrorCount(), 0);
}

constexpr const char* kPersonKey = "{D6E6207C-286C-44E8-9CA1-F43EF77A0F5D}";

TEST_F(CalculationPassTest, SynchronisedPartnersTakeTheUsersValue) {
  auto* form1 = MakeNode<TTestForm>(tree.root.get(), "f1");
  auto* form2 = MakeNode<TTestForm>(tree.root.get(), "f2");
  TTestKwota* p1 = Field("p1", form1);
  TTestKwota* p2 = Field("p2", form2);
  TTestKwota* locked = Field("p3", form2);
  TTestKwota* other_context = Field("p4", form2);
  for (TTestKwota* f : {p1, p2, locked, other_context}) f->synchro_key = kPersonKey;
  other_context->context_data = "inny";
  locked->SetValue(Zlote(9));
  locked->SetCalcLockByUser(true);
  for (TTestKwota* f : {p1, p2, locked, other_context}) f->SetSynchronization(true);
  Pass();

  p1->SetValue(Zlote(5));
  EXPECT_EQ(p2->Value(), Zlote(5));
  EXPECT_FALSE(p2->IsResultField());
  EXPECT_EQ(p2->LastUpdateBy(), lubExternal);
  EXPECT_FALSE(p2->ShortLock());  // the edit's short lock is p1's alone
  EXPECT_EQ(locked->Value(), Zlote(9));
  EXPECT_FALSE(locked->Synchronized());
  EXPECT_TRUE(other_context->Empty());
  EXPECT_EQ(tree.gs().SynchroShortLockField(), nullptr);
  Pass();
  ASSERT_EQ(locked->ErrorCount(), 1);
  EXPECT_EQ(locked->Errors()->GetError(0)->Text(), "Wartość niezgodna z pozostałymi.");
  EXPECT_EQ(locked->Errors()->GetError(0)->Weight(), errLow);

  // Switched off, nothing is copied.
  tree.gs().SetSynchronizationEnabled(false);
  other_context->context_data.clear();
  p1->SetValue(Zlote(6));
  EXPECT_EQ(p2->Value(), Zlote(5));
  EXPECT_TRUE(other_context->Empty());
}

// Two partners whose own rules write each other back (as a pair of NIP/PESEL
// strike-outs ticks one and clears the other) pass the user's value on once:
// the write that comes back to the edited field starts no second round, and
// the calculation after it ends.
TEST_F(CalculationPassTest, PartnersWritingEachOtherBackPassTheValueOnOnce) {
  auto* form1 = MakeNode<TTestForm>(tree.root.get(), "f1");
  auto* form2 = MakeNode<TTestForm>(tree.root.get(), "f2");
  TTestKwota* p1 = Field("p1", form1);
  TTestKwota* p2 = Field("p2", form2);
  for (TTestKwota* f : {p1, p2}) f->synchro_key = kPersonKey;
  for (TTestKwota* f : {p1, p2}) f->SetSynchronization(true);
  Pass();
  int zapisy = 0;
  // p2's rule answers every value it takes with another one for p1.
  p2->OnSetValue = [&](TPoleFormularza*) {
    ++zapisy;
    p1->SetValue(p2->Value() + Zlote(1));
  };
  p1->SetValue(Zlote(5));
  // p2 took 5 once and wrote 6 back; the 6 went no further.
  EXPECT_EQ(zapisy, 1);
  EXPECT_EQ(p2->Value(), Zlote(5));
  EXPECT_EQ(p1->Value(), Zlote(6));
  EXPECT_EQ(tree.gs().SynchroShortLockField(), nullptr);
  EXPECT_FALSE(tree.gs().Synchronizing(p1));
  Pass();
  // A later edit is passed on as before.
  p2->OnSetValue = nullptr;
  p1->SetValue(Zlote(7));
  EXPECT_EQ(p2->Value(), Zlote(7));
}

// A field that registers takes the value of its nearest partner that holds
// its own value, else of its nearest partner; equally near, the first
// registered. A stray partner key of another length makes the search walk
// every registered field instead of looking branch by branch: the choice is
// the same either way.
class NearestPartnerTest : public CalculationPassTest,
                           public ::testing::WithParamInterface<bool> {};

TEST_P(NearestPartnerTest, RegisteringFieldTakesTheNearestFreePartner) {
  if (GetParam()) {
    TTestKwota* stray = Field("stray");
    stray->synchro_key = "{1}";
    stray->SetSynchronization(true);
  }
  auto* f1 = MakeNode<TTestForm>(tree.root.get(), "f1");
  auto* s1 = MakeNode<TTestForm>(f1, "s1");
  auto* s2 = MakeNode<TTestForm>(f1, "s2");
  auto* f2 = MakeNode<TTestForm>(tree.root.get(), "f2");
  auto* f3 = MakeNode<TTestForm>(tree.root.get(), "f3");
  const auto partner = [&](const std::string& name, TFormNode* parent, int zl, bool locked) {
    TTestKwota* field = Field(name, parent);
    field->synchro_key = kPersonKey;
    if (zl != 0) field->SetValue(Zlote(zl));
    if (locked) field->SetCalcLockByUser(true);
    field->SetSynchronization(true);
    return field;
  };
  // Partners made while synchronisation is off keep their own values.
  tree.gs().SetSynchronizationEnabled(false);
  TTestKwota* d = partner("d", f2, 7, false);
  TTestKwota* e = partner("e", f3, 8, false);
  partner("c", s2, 3, true);
  tree.gs().SetSynchronizationEnabled(true);
  // c (in the same form) is locked; d and e are equally far, d came first.
  TTestKwota* a = partner("a", s1, 0, false);
  EXPECT_EQ(a->Value(), Zlote(7));
  // A partner that leaves is no longer found; a locked one beside is passed
  // over for a free one further away.
  d->SetSynchronization(false);
  a->SetCalcLockByUser(true);
  tree.gs().SetSynchronizationEnabled(false);
  e->SetValue(Zlote(8));  // a's edit passed 7 on to e
  tree.gs().SetSynchronizationEnabled(true);
  TTestKwota* b = partner("b", s1, 0, false);
  EXPECT_EQ(b->Value(), Zlote(8));
  // Only locked partners: the nearest of them (c beside g, not a or b).
  b->SetCalcLockByUser(true);
  e->SetCalcLockByUser(true);
  TTestKwota* g = partner("g", s2, 0, false);
  EXPECT_EQ(g->Value(), Zlote(3));
  EXPECT_TRUE(g->Synchronized());
}

INSTANTIATE_TEST_SUITE_P(ByBranchAndByWalk, NearestPartnerTest, ::testing::Bool());

TEST_F(CalculationPassTest, PropagateCopiesToPartnersOfTheChosenPerson) {
  auto* pod = MakeNode<TTestKogoSection>(tree.root.get(), "pod");
  auto* mal = MakeNode<TTestKogoSection>(tree.root.get(), "mal");
  mal->kogo = kdMal;
  TTestKwota* source = Field("source", pod);
  TTestKwota* same_person = Field("same", pod);
  TTestKwota* spouse = Field("spouse", mal);
  TTestKwota* excepted = Field("excepted", pod);
  TTestKwota* unkeyed = Field("unkeyed", pod);
  for (TTestKwota* f : {source, same_person, spouse, excepted}) f->synchro_key = kPersonKey;
  source->SetValue(Zlote(3));
  const std::vector<TFormNode*> except{excepted};
  tree.root->Propagate(source, kdPod, &except);
  EXPECT_EQ(same_person->Value(), Zlote(3));
  EXPECT_TRUE(spouse->Empty());
  EXPECT_TRUE(excepted->Empty());
  EXPECT_TRUE(unkeyed->Empty());
  tree.root->Propagate(source, kdUndef, nullptr);
  EXPECT_EQ(spouse->Value(), Zlote(3));
}

}  // namespace
}  // namespace calc::test
