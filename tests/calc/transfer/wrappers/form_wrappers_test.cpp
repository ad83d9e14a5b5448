// The per-form wrappers: making them in a set, their kinds and captions,
// the attachment getters and the rules that tie attachments together.
#include <gtest/gtest.h>

#include <string>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/form_lists.h"
#include "calc/forms/zap3/zap3.h"
#include "calc/transfer/wrappers/annex_wrappers.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "calc/transfer/wrappers/transfer_maps.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/exception.h"
#include "support/transfer_test_items.h"
#include "support/transfer_test_models.h"
#include "support/transfer_test_set.h"

namespace calc::test::wrappers {
namespace {

using vaxo::IPtr;
using K = TRodzajFormularzaZestawu;

// Turns the making of a form into a string a test can compare: the message of the vaxo::Exception
// thrown, or "<made>" when nothing was refused. Exceptions of other types pass through and fail
// the test.
std::string RefusalOfForm(TCustomDataTransferSet& set, K kind, TKogoDane kogo) {
  try {
    UtworzFormularzZestawu(set, kind, kogo);
  } catch (const vaxo::Exception& e) {
    return e.Message();
  }
  return "<made>";
}

// Members are built in this order and destroyed in reverse, so the models and the maps are in
// place for the whole life of the set. The set is a joint return of spouses, which lets one return
// carry attachments of both persons.
struct Wrappers : ::testing::Test {
  TModeleTransferu modele;
  TMapyTestowe mapy;
  TestSet set{rroMalzonkowRazem};
  TZestawFormularzy& forms = set->Zestaw();

  // A new wrapper of the set, held for the test.
  template <typename I>
  IPtr<I> Make(K kind, TKogoDane kogo = kdPod, std::string_view version = {}) {
    // The reference must be kept for as long as the test needs the form, because letting go of a
    // return takes it out of the set. EXPECT is used since ASSERT needs a function returning void;
    // after a failure the caller gets nil and has to cope with it.
    IPtr<I> intf = WrapperAs<I>(UtworzFormularzZestawu(*set.set, kind, kogo, 0, version));
    EXPECT_TRUE(intf);
    return intf;
  }
  // Reads the list of the model. Tests compare it with the wrappers' own counters, such as
  // PITBCount, to see that an attachment comes and goes on both sides.
  static int Count(TFormulDataList* list) { return list->GetCountWithoutCalcInvok(); }
};

// ---------------------------------------------------------------------------
// Making wrappers in the set

TEST_F(Wrappers, AKindOrPersonTheSetRefusesIsReportedAndLeavesNothing) {
  // The library's ZAP-3 is withdrawn here, so that its kind stands for one
  // the library has no model of.
  struct TBezModeluZAP3 {
    // Withdraws the kind for the life of the object and the destructor puts it back, also when the
    // block is left by an exception. The registry is reached through a static call, so a
    // withdrawal left standing would be seen by later tests.
    TBezModeluZAP3() {
      TRejestrRodzajowFormularzy::Biblioteki().Wycofaj(FormularzKogoDataClass<calc::TZAP3>());
    }
    ~TBezModeluZAP3() {
      TRejestrRodzajowFormularzy::Biblioteki().Rejestruj(FormularzKogoDataClass<calc::TZAP3>());
    }
    // A copy would register the kind a second time when destroyed, hence no copying.
    TBezModeluZAP3(const TBezModeluZAP3&) = delete;
    TBezModeluZAP3& operator=(const TBezModeluZAP3&) = delete;
  };
  std::string odmowa;
  {
    // The inner scope ends before the checks, so the kind is registered again by then; the message
    // outlives it because odmowa is declared outside.
    TBezModeluZAP3 bez_zap3;
    odmowa = RefusalOfForm(*set.set, K::ZAP3, kdPod);
  }
  EXPECT_NE(odmowa.find("nie jest dostępny w tej wersji programu"), std::string::npos) << odmowa;
  TestSet single(rroPodatnika);
  // The set here is of the taxpayer alone, so the spouse is refused although the kind itself is
  // known. The message names the form first and gives the reason after the colon.
  EXPECT_EQ(RefusalOfForm(*single.set, K::PIT38, kdMal),
            "Nie można utworzyć formularza PIT-38: Niedozwolone tworzenie formularzy małżonka w "
            "rozliczeniu tego rodzaju");
  // Counted on the fixture's set, the one that refused the ZAP-3: neither a wrapper nor a model
  // form stays behind.
  EXPECT_EQ(set->FormCount(), 0);
  EXPECT_EQ(forms.GetCountWithoutCalcInvok(), 0);
}

// Both rows use symbol 1 while their fields and analytic names differ, so the symbol alone causes
// the clash. The cast relies on the map being registered for PIT-38 only.
void ZlaMapaPIT38(TFormularz* AForm, TDataTransferForm* AWrapper) {
  auto* pit = static_cast<TPIT38*>(AForm);
  AWrapper->Add(1, pit->Kwota, "PIT38.Kwota");
  AWrapper->Add(1, pit->Opis, "PIT38.Opis");
}

TEST_F(Wrappers, AMapThatRegistersASymbolTwiceStopsAndLeavesNothing) {
  // Has to come before the form is made: the map runs during the making, so the repeated symbol is
  // reported from there and not at a later lookup.
  TRejestracjaMapyTransferu mapa("TransferPIT38", &ZlaMapaPIT38);
  EXPECT_EQ(RefusalOfForm(*set.set, K::PIT38, kdPod), "Powtórzenie symbolu: 1");
  // When the map fails the model form already exists and the first row has been added, so the two
  // zeros show that a half-made form is undone in the set and in the model's list.
  EXPECT_EQ(set->FormCount(), 0);
  EXPECT_EQ(forms.GetCountWithoutCalcInvok(), 0);
}

// The PIT-16A's model holds an ORD-ZU list: its wrapper makes the
// correction through it (it once refused it by name, having no row for the
// list).
TEST_F(Wrappers, ADeclarationsCorrectionIsMadeByItsModelsList) {
  // The PIT-16A is a return of one person.
  TestSet own{rroPodatnika};
  // Made directly, because Make always works on the fixture's joint set.
  IPtr<vaxo::IDataTransferPIT16A> pit = WrapperAs<vaxo::IDataTransferPIT16A>(
      UtworzFormularzZestawu(*own.set, K::PIT16A, kdPod, 0, {}));
  ASSERT_TRUE(pit);
  IPtr<vaxo::IDataTransferORDZU> ordzu;
  EXPECT_EQ(pit->GetDataTransferORDZU(0, true, &ordzu), vaxo::S_OK) << LastMessage();
  EXPECT_TRUE(ordzu);
  // The one correction is counted twice over: by the counter of its kind and among all the
  // attachments of the PIT-16A.
  EXPECT_EQ(pit->ORDZUCount(), 1);
  EXPECT_EQ(pit->ChildFormCount(), 1);
}

// ---------------------------------------------------------------------------
// Kinds and captions

vaxo::TVaxo KindOf(vaxo::IDataTransferForm* form) {
  // The kind is answered by a separate interface of the same object, so it has to be asked for
  // first.
  IPtr<vaxo::IDataTransferForm_> withKind =
      IPtr<vaxo::IDataTransferForm>(form).As<vaxo::IDataTransferForm_>();
  EXPECT_TRUE(withKind);
  // Starts as a kind that no caller of this helper expects; were the call to leave it unwritten,
  // the comparison would fail instead of passing by chance. The false in found serves the same
  // end.
  vaxo::TVaxo kind = vaxo::PIT16A;
  bool found = false;
  EXPECT_EQ(withKind->IPIT(&kind, &found), vaxo::S_OK) << LastMessage();
  EXPECT_TRUE(found);
  return kind;
}

std::string CaptionOf(vaxo::IDataTransferForm* form) {
  std::string caption;
  EXPECT_EQ(form->GetShortCaption(&caption), vaxo::S_OK) << LastMessage();
  return caption;
}

TEST_F(Wrappers, EachWrapperKnowsItsKindAndCaption) {
  IPtr<vaxo::IDataTransferPITSkala> pit = Make<vaxo::IDataTransferPITSkala>(K::PITSkala);
  // Until the return is chosen it counts as a PIT-37.
  vaxo::TDataTransfer_CzymJestem what = vaxo::jestem_PIT36;
  // The variable starts as jestem_PIT36, so the "not known" answer below must have been written by
  // the getter.
  ASSERT_EQ(pit->GetCzyJestem(&what), vaxo::S_OK);
  EXPECT_EQ(what, vaxo::jestem_niewiem);
  EXPECT_EQ(KindOf(pit.get()), vaxo::PIT37);
  EXPECT_EQ(CaptionOf(pit.get()), "PIT-37");
  // The kind follows the return's choice.
  ASSERT_EQ(pit->SetCzyJestem(vaxo::jestem_PIT36), vaxo::S_OK);
  ASSERT_EQ(pit->GetCzyJestem(&what), vaxo::S_OK);
  EXPECT_EQ(what, vaxo::jestem_PIT36);
  EXPECT_EQ(KindOf(pit.get()), vaxo::PIT36);
  EXPECT_EQ(CaptionOf(pit.get()), "PIT-36");
  // Switching back shows that the caption follows the current choice and is not fixed by the first
  // one.
  ASSERT_EQ(pit->SetCzyJestem(vaxo::jestem_PIT37), vaxo::S_OK);
  EXPECT_EQ(CaptionOf(pit.get()), "PIT-37");

  // Each row holds a reference to its form. Without it the PIT-38 and the PIT-11, made inside the
  // table, would be let go before the loop reads them.
  struct Case {
    const char* name;
    IPtr<vaxo::IDataTransferForm> form;
    vaxo::TVaxo kind;
    const char* caption;
  };
  // The next three are attachments and are made through the return; the PIT-38 and the PIT-11 in
  // the table are forms of the set itself.
  IPtr<vaxo::IDataTransferUSPW> uspw;
  ASSERT_EQ(pit->GetDataTransferUSPW(0, true, vaxo::urpUspDefault, &uspw), vaxo::S_OK)
      << LastMessage();
  IPtr<vaxo::IDataTransferUPOA> upoa;
  ASSERT_EQ(pit->GetDataTransferUPOA(0, true, &upoa), vaxo::S_OK) << LastMessage();
  IPtr<vaxo::IDataTransferPITB> pitb;
  ASSERT_EQ(pit->GetDataTransferPITB(vaxo::kogo_podatnika, 0, true, &pitb), vaxo::S_OK);
  const Case cases[] = {
      {"US/PW", uspw, vaxo::USPW, "USPW"},
      {"UPO-A", upoa, vaxo::UPOA, "UPOA"},
      {"PIT/B", pitb, vaxo::PITB, "PIT/B"},
      {"PIT-38", Make<vaxo::IDataTransferForm>(K::PIT38), vaxo::PIT38, "PIT-38"},
      {"PIT-11", Make<vaxo::IDataTransferForm>(K::PIT11), vaxo::PIT11, "PIT-11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stops before the helpers below, which call through the pointer.
    ASSERT_TRUE(c.form);
    EXPECT_EQ(KindOf(c.form.get()), c.kind);
    EXPECT_EQ(CaptionOf(c.form.get()), c.caption);
  }
}

TEST_F(Wrappers, APIT11AnswersItsOwnInterfaceAndDispatchesByKind) {
  IPtr<vaxo::IDataTransferPIT11> pit11 = Make<vaxo::IDataTransferPIT11>(K::PIT11);
  // The same object seen as a general holder of attachments, where the kind is an argument and not
  // part of the method's name.
  IPtr<vaxo::IDataTransferPITForm> holder = pit11.As<vaxo::IDataTransferPITForm>();
  ASSERT_TRUE(holder);
  IPtr<vaxo::IDataTransferForm> pitr;
  ASSERT_EQ(holder->GetPIT(vaxo::PITR, 0, true, vaxo::urpUspDefault, &pitr), vaxo::S_OK)
      << LastMessage();
  ASSERT_TRUE(pitr);
  // The attachment made through the general call is counted by the PIT-11's own counter, so both
  // ways lead to one list.
  EXPECT_EQ(pit11->PITRCount(), 1);
  EXPECT_EQ(KindOf(pitr.get()), vaxo::PITR);
  IPtr<vaxo::IDataTransferForm> none;
  // A kind the form does not carry is no error: the result is S_OK and the pointer stays nil, even
  // with CreateNew. Callers must test the pointer as well as the result.
  ASSERT_EQ(holder->GetPIT(vaxo::PITO, 0, true, vaxo::urpUspDefault, &none), vaxo::S_OK);
  EXPECT_FALSE(none);
}

// ---------------------------------------------------------------------------
// Attachment getters

TEST_F(Wrappers, AGetterAddsEveryMissingAttachmentUpToTheIndex) {
  IPtr<vaxo::IDataTransferPITSkala> pit = Make<vaxo::IDataTransferPITSkala>(K::PITSkala);
  // ImplOf leads from the interface to the object behind it, whose Form is the model. The cast
  // holds because the form was made as K::PITSkala.
  auto* model = static_cast<TPITSkala*>(ImplOf<TDataTransferForm>(pit.get())->Form());
  IPtr<vaxo::IDataTransferPITB> second;
  // Index 1 is asked of an empty list, so the attachments 0 and 1 are both made and the count
  // becomes 2.
  ASSERT_EQ(pit->GetDataTransferPITB(vaxo::kogo_malzonka, 1, true, &second), vaxo::S_OK)
      << LastMessage();
  ASSERT_TRUE(second);
  EXPECT_EQ(pit->PITBCount(vaxo::kogo_malzonka), 2);
  EXPECT_EQ(pit->PITBCount(vaxo::kogo_podatnika), 0);
  // The model keeps one list for each person: 0 for the taxpayer, 1 for the spouse.
  EXPECT_EQ(Count(model->VaxoB[1]), 2);
  EXPECT_EQ(Count(model->VaxoB[0]), 0);
  // The answer is the second, made over the second form and filled by its map.
  EXPECT_EQ(ImplOf<TDataTransferForm>(second.get())->Form(), model->VaxoB[1]->GetItem(1));
  EXPECT_EQ(second->GetFormIndex(), 1);
  // Symbol 1 answers only if the attachment's map has been run over its form.
  EXPECT_EQ(second->FindItem(std::uint16_t{1})->GetAnalytic(), "ZAL.Kwota");
  EXPECT_TRUE(second->GetToInitValues());

  // Without CreateNew nothing is made.
  IPtr<vaxo::IDataTransferPITB> third;
  // With two attachments the valid indexes are 0 and 1, so 2 is the first one missing.
  ASSERT_EQ(pit->GetDataTransferPITB(vaxo::kogo_malzonka, 2, false, &third), vaxo::S_OK);
  EXPECT_FALSE(third);
  // A negative index makes nothing even with CreateNew; it too ends in S_OK and nil.
  ASSERT_EQ(pit->GetDataTransferPITB(vaxo::kogo_malzonka, -1, true, &third), vaxo::S_OK);
  EXPECT_FALSE(third);
  EXPECT_EQ(Count(model->VaxoB[1]), 2);
  // The first is there without CreateNew, through GetPIT by person too.
  IPtr<vaxo::IDataTransferPITForm> holder = pit.As<vaxo::IDataTransferPITForm>();
  IPtr<vaxo::IDataTransferForm> first;
  ASSERT_EQ(holder->GetPIT(vaxo::PITB, vaxo::kogo_malzonka, 0, false, &first), vaxo::S_OK);
  ASSERT_TRUE(first);
  EXPECT_EQ(ImplOf<TDataTransferForm>(first.get())->Form(), model->VaxoB[1]->GetItem(0));
  // A kind of the whole form goes to the first overload.
  IPtr<vaxo::IDataTransferForm> pitd;
  // The person is given but plays no part in the count: a PIT/D belongs to the whole return, and
  // PITDCount takes no person.
  ASSERT_EQ(holder->GetPIT(vaxo::PITD, vaxo::kogo_malzonka, 0, true, &pitd), vaxo::S_OK);
  EXPECT_TRUE(pitd);
  EXPECT_EQ(pit->PITDCount(), 1);
}

TEST_F(Wrappers, AnAttachmentTheModelRefusesStopsTheGetter) {
  IPtr<vaxo::IDataTransferPITSkala> pit = Make<vaxo::IDataTransferPITSkala>(K::PITSkala);
  auto* model = static_cast<TPITSkala*>(ImplOf<TDataTransferForm>(pit.get())->Form());
  IPtr<vaxo::IDataTransferPITB> first;
  ASSERT_EQ(pit->GetDataTransferPITB(vaxo::kogo_podatnika, 0, true, &first), vaxo::S_OK);
  // Turned off only after the first PIT/B is made, so the getter below starts from one attachment
  // and meets the refusal on the next.
  model->VaxoB[0]->pozwala = false;
  IPtr<vaxo::IDataTransferPITB> third;
  // Index 2 needs two more attachments. The refusal of index 1 ends the filling: the result is
  // S_OK with nil, and the count stays 1 in the wrapper and in the model.
  ASSERT_EQ(pit->GetDataTransferPITB(vaxo::kogo_podatnika, 2, true, &third), vaxo::S_OK)
      << LastMessage();
  EXPECT_FALSE(third);
  EXPECT_EQ(pit->PITBCount(vaxo::kogo_podatnika), 1);
  EXPECT_EQ(Count(model->VaxoB[0]), 1);
}

TEST_F(Wrappers, GetPITServesOnlyTheKindsOfTheForm) {
  TestSet single(rroPodatnika);
  IPtr<vaxo::IDataTransferPIT36L> pit =
      WrapperAs<vaxo::IDataTransferPIT36L>(UtworzFormularzZestawu(*single.set, K::PIT36L, kdPod));
  ASSERT_TRUE(pit);
  IPtr<vaxo::IDataTransferPITForm> holder = pit.As<vaxo::IDataTransferPITForm>();
  IPtr<vaxo::IDataTransferForm> form;
  ASSERT_EQ(holder->GetPIT(vaxo::PITO, 0, true, vaxo::urpUspDefault, &form), vaxo::S_OK);
  EXPECT_FALSE(form);
  // The overload by person is not one of a PIT-36L's.
  ASSERT_EQ(holder->GetPIT(vaxo::PITB, vaxo::kogo_podatnika, 0, true, &form), vaxo::S_OK);
  EXPECT_FALSE(form);
  EXPECT_EQ(pit->PITBCount(), 0);
  ASSERT_EQ(holder->GetPIT(vaxo::PITB, 0, true, vaxo::urpUspDefault, &form), vaxo::S_OK)
      << LastMessage();
  EXPECT_TRUE(form);
  EXPECT_EQ(pit->PITBCount(), 1);
}

// ---------------------------------------------------------------------------
// Ties between attachments

TEST_F(Wrappers, APITZBelongsToThePersonsFirstPITB) {
  IPtr<vaxo::IDataTransferPITSkala> pit = Make<vaxo::IDataTransferPITSkala>(K::PITSkala);
  auto* model = static_cast<TPITSkala*>(ImplOf<TDataTransferForm>(pit.get())->Form());
  IPtr<vaxo::IDataTransferPITZ> pitz;
  // Only the PIT/Z is asked for; the PIT/B counted below was made along with it.
  ASSERT_EQ(pit->GetDataTransferPITZ(vaxo::kogo_podatnika, 0, true, &pitz), vaxo::S_OK)
      << LastMessage();
  ASSERT_EQ(pit->PITBCount(vaxo::kogo_podatnika), 1);
  // A plain pointer without a reference of its own; it is good only while pitz holds the object.
  auto* z = ImplOf<TDataTransferPITZ>(pitz.get());
  IPtr<vaxo::IDataTransferPITB> first;
  ASSERT_EQ(pit->GetDataTransferPITB(vaxo::kogo_podatnika, 0, false, &first), vaxo::S_OK);
  EXPECT_EQ(z->PITB(), ImplOf<TDataTransferPITB>(first.get()));

  // With a second PIT/B, letting go of the first ends it despite the tie,
  // and the PIT/Z belongs to the former second.
  IPtr<vaxo::IDataTransferPITB> second;
  ASSERT_EQ(pit->GetDataTransferPITB(vaxo::kogo_podatnika, 1, true, &second), vaxo::S_OK);
  // Noted before the first PIT/B goes, because the second then moves from index 1 to index 0 and
  // can be recognised only by its form.
  TFormularz* secondForm = ImplOf<TDataTransferForm>(second.get())->Form();
  // Drops the test's only reference to the first PIT/B. There is another for the PIT/Z to pass to,
  // so the count falls from 2 to 1.
  first.reset();
  EXPECT_EQ(pit->PITBCount(vaxo::kogo_podatnika), 1);
  EXPECT_EQ(z->PITB(), ImplOf<TDataTransferPITB>(second.get()));
  ASSERT_EQ(Count(model->VaxoB[0]), 1);
  EXPECT_EQ(model->VaxoB[0]->GetItem(0), secondForm);
}

TEST_F(Wrappers, TheOnlyPITBIsKeptByItsPITZ) {
  IPtr<vaxo::IDataTransferPITSkala> pit = Make<vaxo::IDataTransferPITSkala>(K::PITSkala);
  IPtr<vaxo::IDataTransferPITZ> pitz;
  ASSERT_EQ(pit->GetDataTransferPITZ(vaxo::kogo_podatnika, 0, true, &pitz), vaxo::S_OK);
  IPtr<vaxo::IDataTransferPITB> only;
  ASSERT_EQ(pit->GetDataTransferPITB(vaxo::kogo_podatnika, 0, false, &only), vaxo::S_OK);
  // The same step as in the test before, with the opposite outcome: no other PIT/B could take over
  // the PIT/Z, so this one stays in the return.
  only.reset();
  EXPECT_EQ(pit->PITBCount(vaxo::kogo_podatnika), 1);
  EXPECT_NE(ImplOf<TDataTransferPITZ>(pitz.get())->PITB(), nullptr);
}

TEST_F(Wrappers, APIT2KBringsAPITDAndRemovingThePITDTakesThePIT2K) {
  IPtr<vaxo::IDataTransferPITSkala> pit = Make<vaxo::IDataTransferPITSkala>(K::PITSkala);
  auto* model = static_cast<TPITSkala*>(ImplOf<TDataTransferForm>(pit.get())->Form());
  IPtr<vaxo::IDataTransferPIT2K> pit2k;
  // The return had no PIT/D, so both counts of 1 below come from this single call.
  ASSERT_EQ(pit->GetDataTransferPIT2K(0, true, &pit2k), vaxo::S_OK) << LastMessage();
  EXPECT_EQ(pit->PITDCount(), 1);
  EXPECT_EQ(pit->PIT2KCount(), 1);
  IPtr<vaxo::IDataTransferPITD> pitd;
  ASSERT_EQ(pit->GetDataTransferPITD(0, false, &pitd), vaxo::S_OK);
  EXPECT_EQ(ImplOf<TDataTransferPIT2K>(pit2k.get())->PITD(), ImplOf<TDataTransferPITD>(pitd.get()));

  auto* holder = ImplOf<TDataTransferForm>(pit.get());
  // Taken out through the holder, because the test still holds pitd and pit2k and wants to see
  // what becomes of them. Only the PIT/D is named; the PIT-2/K tied to it goes too.
  holder->RemoveChildAndRelease(ImplOf<TDataTransferForm>(pitd.get()));
  EXPECT_EQ(pit->PITDCount(), 0);
  EXPECT_EQ(pit->PIT2KCount(), 0);
  // The forms leave the model's lists as well, so a recalculation no longer finds them there.
  EXPECT_EQ(Count(model->VaxoD), 0);
  EXPECT_EQ(Count(model->Vaxo2K), 0);
  // Both are held by the program: they live on, detached.
  EXPECT_EQ(ImplOf<TDataTransferForm>(pit2k.get())->ParentForm(), nullptr);
  EXPECT_EQ(ImplOf<TDataTransferForm>(pit2k.get())->Form(), nullptr);
}

TEST_F(Wrappers, APITDOnTheSpousesReturnTakesTheTaxpayersPITDAndPIT2K) {
  TestSet separately(rroMalzonkowOsobno);
  // Stands in for Make, which works on the joint set; here each spouse has a return of their own
  // in the same set.
  auto make = [&](TKogoDane kogo) {
    return WrapperAs<vaxo::IDataTransferPITSkala>(
        UtworzFormularzZestawu(*separately.set, K::PITSkala, kogo));
  };
  IPtr<vaxo::IDataTransferPITSkala> taxpayer = make(kdPod);
  IPtr<vaxo::IDataTransferPITSkala> spouse = make(kdMal);
  ASSERT_TRUE(taxpayer && spouse);
  ASSERT_EQ(taxpayer->SetCzyJestem(vaxo::jestem_PIT36), vaxo::S_OK);
  ASSERT_EQ(spouse->SetCzyJestem(vaxo::jestem_PIT37), vaxo::S_OK);
  auto* taxpayerModel = static_cast<TPITSkala*>(ImplOf<TDataTransferForm>(taxpayer.get())->Form());
  IPtr<vaxo::IDataTransferPIT2K> pit2k;
  ASSERT_EQ(taxpayer->GetDataTransferPIT2K(0, true, &pit2k), vaxo::S_OK) << LastMessage();
  ASSERT_EQ(taxpayer->PITDCount(), 1);

  IPtr<vaxo::IDataTransferPITD> pitd;
  // Making the PIT/D here moves the right to it between the returns: the spouse goes from 0 to 1
  // and the taxpayer from 1 to 0, and the taxpayer's PIT-2/K, which needs that PIT/D, goes with
  // it.
  ASSERT_EQ(spouse->GetDataTransferPITD(0, true, &pitd), vaxo::S_OK) << LastMessage();
  EXPECT_TRUE(pitd);
  EXPECT_EQ(spouse->PITDCount(), 1);
  EXPECT_EQ(taxpayer->PITDCount(), 0);
  EXPECT_EQ(taxpayer->PIT2KCount(), 0);
  EXPECT_EQ(Count(taxpayerModel->VaxoD), 0);
  EXPECT_EQ(Count(taxpayerModel->Vaxo2K), 0);
  // The dropped PIT-2/K the program holds shows no form any more.
  EXPECT_EQ(ImplOf<TDataTransferForm>(pit2k.get())->Form(), nullptr);
}

TEST_F(Wrappers, APITDOnAPIT28TakesTheOneOnAReturn) {
  // The PITSkala is the spouse's and the PIT-28 the taxpayer's, so the rule is seen to reach
  // across both the person and the kind of form.
  TestSet separately(rroMalzonkowOsobno);
  IPtr<vaxo::IDataTransferPITSkala> skala = WrapperAs<vaxo::IDataTransferPITSkala>(
      UtworzFormularzZestawu(*separately.set, K::PITSkala, kdMal));
  IPtr<vaxo::IDataTransferPIT28> pit28 =
      WrapperAs<vaxo::IDataTransferPIT28>(UtworzFormularzZestawu(*separately.set, K::PIT28, kdPod));
  IPtr<vaxo::IDataTransferPITD> pitd;
  ASSERT_EQ(skala->GetDataTransferPITD(0, true, &pitd), vaxo::S_OK) << LastMessage();
  // After this call the set still has one PIT/D, now on the PIT-28. The latest request wins, in
  // either direction.
  ASSERT_EQ(pit28->GetDataTransferPITD(0, true, &pitd), vaxo::S_OK) << LastMessage();
  EXPECT_EQ(skala->PITDCount(), 0);
  EXPECT_EQ(pit28->PITDCount(), 1);
  // And the other way round.
  ASSERT_EQ(skala->GetDataTransferPITD(0, true, &pitd), vaxo::S_OK) << LastMessage();
  EXPECT_EQ(skala->PITDCount(), 1);
  EXPECT_EQ(pit28->PITDCount(), 0);
}

// ---------------------------------------------------------------------------
// US/PW pages, PIT-R versions, SSE-R

TEST_F(Wrappers, USPWPagesAreChosenAndAskedFor) {
  IPtr<vaxo::IDataTransferPITSkala> pit = Make<vaxo::IDataTransferPITSkala>(K::PITSkala);
  IPtr<vaxo::IDataTransferUSPW> order;
  ASSERT_EQ(pit->GetDataTransferUSPW(0, true, vaxo::urpUspDefault, &order), vaxo::S_OK)
      << LastMessage();
  // Starts as a value other than the expected page, so the getter must have written the answer. A
  // US/PW made with the default page comes out as page 1.
  vaxo::TDataTransfer_CzyJestem page = vaxo::jestem_niewim;
  ASSERT_EQ(order->GetCzyJestem(&page), vaxo::S_OK);
  EXPECT_EQ(page, vaxo::jestem_USPW1);

  IPtr<vaxo::IDataTransferUSPW> asked;
  // Without CreateNew the page works as a condition: the order at index 0 is there, but on page 1,
  // so asking for page 2 gives nil. The default page accepts whichever one is there.
  ASSERT_EQ(pit->GetDataTransferUSPW(0, false, vaxo::urpUsp2, &asked), vaxo::S_OK);
  EXPECT_FALSE(asked);
  ASSERT_EQ(pit->GetDataTransferUSPW(0, false, vaxo::urpUsp1, &asked), vaxo::S_OK);
  EXPECT_TRUE(asked);
  ASSERT_EQ(pit->GetDataTransferUSPW(0, false, vaxo::urpUspDefault, &asked), vaxo::S_OK);
  EXPECT_TRUE(asked);

  // A second page made as such, and the first switched over by asking.
  IPtr<vaxo::IDataTransferUSPW> second;
  ASSERT_EQ(pit->GetDataTransferUSPW(1, true, vaxo::urpUsp2, &second), vaxo::S_OK);
  ASSERT_EQ(second->GetCzyJestem(&page), vaxo::S_OK);
  EXPECT_EQ(page, vaxo::jestem_USPW2);
  // With CreateNew an existing order on another page is switched over and not added: the change
  // shows through the older reference, and the count stays at 2.
  ASSERT_EQ(pit->GetDataTransferUSPW(0, true, vaxo::urpUsp2, &asked), vaxo::S_OK);
  ASSERT_EQ(order->GetCzyJestem(&page), vaxo::S_OK);
  EXPECT_EQ(page, vaxo::jestem_USPW2);
  EXPECT_EQ(pit->USPWCount(), 2);
  ASSERT_EQ(order->SetCzyJestem(vaxo::jestem_USPW1), vaxo::S_OK);
  ASSERT_EQ(order->GetCzyJestem(&page), vaxo::S_OK);
  EXPECT_EQ(page, vaxo::jestem_USPW1);
}

TEST_F(Wrappers, APITRTakesItsVersionFromThePIT11) {
  struct Case {
    const char* pit11;
    const char* pitr;
  };
  // Another version leaves the PIT-R's own (none in the test model).
  for (const Case c : {Case{"24", "19"}, Case{"23", "18"}, Case{"22", ""}}) {
    SCOPED_TRACE(c.pit11);
    // A fresh set for each case, so that no form of an earlier version is left in it.
    TestSet own;
    TDataTransferForm_* pit11 = UtworzFormularzZestawu(*own.set, K::PIT11, kdPod, 0, c.pit11);
    IPtr<vaxo::IDataTransferPIT11> intf = WrapperAs<vaxo::IDataTransferPIT11>(pit11);
    IPtr<vaxo::IDataTransferPITR> pitr;
    ASSERT_EQ(intf->GetDataTransferPITR(0, true, &pitr), vaxo::S_OK) << LastMessage();
    // Read from the model's form: a PIT-11 of version 24 gives a PIT-R of 19, 23 gives 18, and 22
    // has no counterpart, so the version stays empty.
    EXPECT_EQ(ImplOf<TDataTransferForm>(pitr.get())->Form()->Version(), c.pitr);
  }
}

TEST_F(Wrappers, RemovingAnSSERTakesItsOwnAttachmentsFirst) {
  IPtr<vaxo::IDataTransferPITSkala> pit = Make<vaxo::IDataTransferPITSkala>(K::PITSkala);
  auto* model = static_cast<TPITSkala*>(ImplOf<TDataTransferForm>(pit.get())->Form());
  IPtr<vaxo::IDataTransferSSER> sser;
  ASSERT_EQ(pit->GetDataTransferSSER(vaxo::kogo_podatnika, 0, true, &sser), vaxo::S_OK)
      << LastMessage();
  auto* sserImpl = ImplOf<TDataTransferForm_>(sser.get());
  auto* sserModel = static_cast<TSSER*>(sserImpl->Form());
  // Two SSE-R/A (the program holds the second) and an SSE/A nobody holds.
  IPtr<vaxo::IDataTransferSSERA> ssera;
  // Index 1 makes two SSE-R/A, at 0 and 1; the test gets a reference to the second only.
  ASSERT_EQ(sser->GetDataTransferSSERA(1, true, &ssera), vaxo::S_OK) << LastMessage();
  // The plain pointer is checked and dropped, so nobody outside the SSE-R holds this SSE/A. With
  // it the attachments number 2 + 1 = 3.
  ASSERT_NE(sserImpl->Zalacznik(TRodzajZalacznika::SSEA, kdUndef, 0, true), nullptr);
  EXPECT_EQ(sser->ChildFormCount(), 3);
  EXPECT_EQ(Count(sserModel->SSERA), 2);

  auto* holder = ImplOf<TDataTransferForm>(pit.get());
  // The SSE-R's attachments have to go before its form, whose model owns the lists they stand in.
  // From here on sserModel must not be read.
  holder->RemoveChildAndRelease(sserImpl);
  EXPECT_EQ(pit->SSERCount(vaxo::kogo_podatnika), 0);
  EXPECT_EQ(Count(model->VaxoSSER[0]), 0);
  // The held ones live on, detached, showing no form.
  EXPECT_EQ(sser->ChildFormCount(), 0);
  EXPECT_EQ(sserImpl->Form(), nullptr);
  auto* kept = ImplOf<TDataTransferForm>(ssera.get());
  EXPECT_EQ(kept->ParentForm(), nullptr);
  EXPECT_EQ(kept->Form(), nullptr);
}

TEST_F(Wrappers, ReleasingAReturnTakesItsUnheldAttachmentsAndTheirForms) {
  IPtr<vaxo::IDataTransferPITSkala> pit = Make<vaxo::IDataTransferPITSkala>(K::PITSkala);
  IPtr<vaxo::IDataTransferPITZ> pitz;
  ASSERT_EQ(pit->GetDataTransferPITZ(vaxo::kogo_malzonka, 1, true, &pitz), vaxo::S_OK);
  // Also made without keeping a reference, so this PIT/D has only the return to live by.
  ASSERT_NE(
      ImplOf<TDataTransferForm_>(pit.get())->Zalacznik(TRodzajZalacznika::PITD, kdUndef, 0, true),
      nullptr);
  EXPECT_EQ(set->FormCount(), 5);  // the return, two PIT/Z, a PIT/B, a PIT/D
  // The only reference to the return. The PIT/Z held by pitz does not keep its parent alive, so
  // all five forms leave the set.
  pit.reset();
  EXPECT_EQ(set->FormCount(), 0);
  EXPECT_EQ(forms.GetCountWithoutCalcInvok(), 0);
  // The PIT/Z still held lives on without a parent or a form.
  auto* z = ImplOf<TDataTransferPITZ>(pitz.get());
  EXPECT_EQ(z->ParentForm(), nullptr);
  EXPECT_EQ(z->Form(), nullptr);
}

}  // namespace
}  // namespace calc::test::wrappers
