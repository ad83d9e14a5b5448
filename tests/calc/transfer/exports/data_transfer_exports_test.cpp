// The data-transfer and settlement-kind exports: linked into this test from
// the 2018 core, and through both library files loaded at once, as the
// program loads them.
#include "calc/transfer/exports/data_transfer_exports.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/convert/exports/settlement_kind_exports.h"
#include "calc/engine/format/date_time.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/positions/position_numbers.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"
#include "support/transfer_test_models.h"

namespace calc::test::wrappers {
namespace {

using vaxo::IPtr;

// Calls the export linked into this test, not one from a loaded file. The status check is an
// EXPECT, so a failed creation is recorded with the library's last error text and the function
// still returns.
IPtr<vaxo::IDataTransferSet> NowyZestaw(std::uint8_t kind) {
  vaxo::IDataTransferSet* raw = nullptr;
  EXPECT_EQ(::CreateDataTransferSet(&raw, kind), kVaxoOk) << LastError();
  return IPtr<vaxo::IDataTransferSet>::Adopt(raw);
}

// The local starts at rrUndefined, so a getter that reports success without writing cannot pass
// for one of the real kinds the tests compare with.
vaxo::TDataTransfer_RodzajRozliczenia Rodzaj(vaxo::IDataTransferSet* set) {
  vaxo::TDataTransfer_RodzajRozliczenia kind = vaxo::rrUndefined;
  EXPECT_EQ(set->GetRodzajRozliczenia(&kind), vaxo::S_OK);
  return kind;
}

// The result is built from the length the export reports, not from a terminating zero, so text
// beyond that length never reaches the comparison. The set may be null; the text then comes back
// unchanged.
std::string ErrorText(vaxo::ICustomDataTransferSet* set, const std::string& text) {
  char buffer[512];
  std::size_t length = 0;
  EXPECT_EQ(::ConvertErrorText(buffer, sizeof buffer, &length, set, text.c_str(), 12345), kVaxoOk);
  return std::string(buffer, length);
}

// GoogleTest builds a new fixture object for each test, so both members exist before the test body
// makes its first set and outlive every IPtr local to that body.
struct DataTransferExports : ::testing::Test {
  TModeleTransferu modele;
  TMapyTestowe mapy;
};

TEST_F(DataTransferExports, ASetIsMadeForTheSettlementKindAsked) {
  EXPECT_EQ(Rodzaj(NowyZestaw(vaxo::rrMalzonkowRazem).get()), vaxo::rrMalzonkowRazem);
  EXPECT_EQ(Rodzaj(NowyZestaw(vaxo::rrOsobySamotnieWychowujacejDziecko).get()),
            vaxo::rrOsobySamotnieWychowujacejDziecko);
  // An undefined or unknown kind makes an individual return.
  EXPECT_EQ(Rodzaj(NowyZestaw(vaxo::rrUndefined).get()), vaxo::rrPodatnika);
  // 9 lies outside the kinds 1 to 4 and still gives an individual return here. The conversion
  // exports treat the same number differently: they refuse it with an error.
  EXPECT_EQ(Rodzaj(NowyZestaw(9).get()), vaxo::rrPodatnika);
  // Without a place for the result the call fails and leaves a message for LastError, rather than
  // writing through the null pointer.
  EXPECT_EQ(::CreateDataTransferSet(nullptr, 1), kVaxoFailed);
  EXPECT_EQ(LastError(), "Brak miejsca na wynik wywołania biblioteki.");
}

TEST_F(DataTransferExports, MessagesAreRewrittenWithTheFormAndThePersonOfEachPosition) {
  // Separate filing by spouses lets one set hold a form for each person, so the rewritten messages
  // have two forms and two owners to tell apart.
  IPtr<vaxo::IDataTransferSet> set = NowyZestaw(vaxo::rrMalzonkowOsobno);
  IPtr<vaxo::IDataTransferPITSkala> taxpayers, spouses;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &taxpayers), vaxo::S_OK);
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_malzonka, true, vaxo::rp_PIT37, &spouses), vaxo::S_OK);
  // ImplOf goes from the interface to the object behind it, whose form list follows the order of
  // the two calls above: index 0 is the taxpayer's PIT-36, index 1 the spouse's PIT-37. Swapping
  // those calls would swap the forms and break the expected texts.
  TZestawFormularzy* forms = ImplOf<TDataTransferSet>(set.get())->Zestaw();
  auto* pit36 = static_cast<TPITSkala*>(forms->GetItem(0));
  auto* pit37 = static_cast<TPITSkala*>(forms->GetItem(1));

  // As the PIT-37 model writes it: the form named by the model is replaced.
  const std::string text = "Koszty z poz. " + pit37->Koszty->NumerPola() +
                           " w PIT-37 przekraczają przychód z poz. " +
                           pit36->Przychod->NumerPola() + ".";
  // Position 13 belongs to the spouse's form, so "w PIT-37" grows into "w PIT-37 małżonka".
  // Position 12 had no form beside it in the text and gains "w PIT-36 podatnika" before the full
  // stop.
  EXPECT_EQ(ErrorText(set.get(), text),
            "Koszty z poz. 13 w PIT-37 małżonka przekraczają przychód z poz. 12 w PIT-36 "
            "podatnika.");
  // A range names the form once, after its second number.
  EXPECT_EQ(ErrorText(set.get(), "Poz. " + pit36->Przychod->NumerPola() + "-" +
                                     pit36->Dochod->NumerPola() + " są puste."),
            "Poz. 12-14 w PIT-36 podatnika są puste.");
  // Without a set the text is left as it is.
  EXPECT_EQ(ErrorText(nullptr, text), text);
}

// The date is stored once and read twice. Only the settings change in between, so the format must
// be applied when the text is read, not when the date is set. The second settings call also leaves
// the default in place for later tests, because the settings belong to the library and not to a
// set.
TEST_F(DataTransferExports, TheDateFormatSettingsShapeEveryDateText) {
  IPtr<vaxo::IDataTransferSet> set = NowyZestaw(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferDate> birth = set->GetPodatnik(vaxo::kogo_podatnika)->GetDataUrodzenia();
  ASSERT_EQ(birth->SetAsDate(EncodeDate(1980, 3, 15)), vaxo::S_OK);
  ::SetDateFormatSettings('-', "dd-MM-yyyy");
  std::string text;
  ASSERT_EQ(birth->GetAsText(&text), vaxo::S_OK);
  EXPECT_NE(text.find("15-03-1980"), std::string::npos) << text;
  ::SetDateFormatSettings('.', nullptr);  // the Polish default again
  ASSERT_EQ(birth->GetAsText(&text), vaxo::S_OK);
  EXPECT_NE(text.find("15.03.1980"), std::string::npos) << text;
}

// An unknown path is an answer, not an error: the call succeeds with length 0. A null path
// likewise succeeds with found at 0. What fails is a call that gives no place for the value, even
// when the path itself can be found.
TEST_F(DataTransferExports, PositionNumbersThroughTheExports) {
  ZapomnijTabelePozycji();
  char buffer[8];
  std::size_t length = 0;
  ASSERT_EQ(::ConvertAnalyticToFieldNumber(buffer, sizeof buffer, &length, "PIT37.Dochod"),
            kVaxoOk);
  EXPECT_EQ(std::string(buffer, length), "14");
  ASSERT_EQ(::ConvertAnalyticToFieldNumber(buffer, sizeof buffer, &length, "Nic.Takiego"), kVaxoOk);
  EXPECT_EQ(length, 0u);
  // Both start at values the lookup must replace, -1 and 9, so the later checks for 21 and 1 prove
  // that the export wrote them.
  std::int32_t value = -1;
  std::uint8_t found = 9;
  ASSERT_EQ(::FindIntegerValue("PIT37.Liczba", &value, &found), kVaxoOk);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(value, 21);
  ASSERT_EQ(::FindIntegerValue(nullptr, &value, &found), kVaxoOk);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(::FindIntegerValue("PIT37.Liczba", nullptr, &found), kVaxoFailed);
  ZapomnijTabelePozycji();
}

// Success with a null result means there was nothing to convert. Three cases lead there: the
// target kind equals the present one, the target is undefined, or the source set has no kind. In
// other cases with a known kind the caller receives a new set and must take it over.
TEST_F(DataTransferExports, NothingToConvertGivesNilAndAnyOtherKindANewSet) {
  IPtr<vaxo::IDataTransferSet> set = NowyZestaw(vaxo::rrPodatnika);
  // The address 1 is a marker that is never dereferenced. Finding nullptr afterwards proves that
  // the export cleared the result; the marker is put back before each call because the previous
  // one left nullptr.
  vaxo::IDataTransferSet* converted = reinterpret_cast<vaxo::IDataTransferSet*>(1);
  ASSERT_EQ(::TransformZestawToRodzajRozliczenia(&converted, set.get(), vaxo::rrPodatnika),
            kVaxoOk);
  EXPECT_EQ(converted, nullptr);
  converted = reinterpret_cast<vaxo::IDataTransferSet*>(1);
  ASSERT_EQ(::TransformZestawToRodzajRozliczenia(&converted, set.get(), vaxo::rrUndefined),
            kVaxoOk);
  EXPECT_EQ(converted, nullptr);
  ASSERT_EQ(set->Clear(), vaxo::S_OK);  // a set without a kind
  converted = reinterpret_cast<vaxo::IDataTransferSet*>(1);
  ASSERT_EQ(::TransformZestawToRodzajRozliczenia(&converted, set.get(), vaxo::rrMalzonkowRazem),
            kVaxoOk);
  EXPECT_EQ(converted, nullptr);

  // The first set lost its kind through Clear and can no longer serve as a source, so the real
  // conversions start from a new one. It is converted twice, which also shows that the first
  // conversion leaves its source usable.
  IPtr<vaxo::IDataTransferSet> other = NowyZestaw(vaxo::rrPodatnika);
  // Into joint filing the return is converted too.
  ASSERT_EQ(::TransformZestawToRodzajRozliczenia(&converted, other.get(), vaxo::rrMalzonkowRazem),
            kVaxoOk);
  ASSERT_NE(converted, nullptr);
  // The result must go into an IPtr before the next call, which reuses the same raw variable and
  // would overwrite the only pointer to this set.
  IPtr<vaxo::IDataTransferSet> joint = IPtr<vaxo::IDataTransferSet>::Adopt(converted);
  EXPECT_EQ(Rodzaj(joint.get()), vaxo::rrMalzonkowRazem);
  // Into separate filing the return is converted: a new set of that kind.
  ASSERT_EQ(::TransformZestawToRodzajRozliczenia(&converted, other.get(), vaxo::rrMalzonkowOsobno),
            kVaxoOk);
  ASSERT_NE(converted, nullptr);
  IPtr<vaxo::IDataTransferSet> separate = IPtr<vaxo::IDataTransferSet>::Adopt(converted);
  vaxo::TDataTransfer_RodzajRozliczenia kind{};
  ASSERT_EQ(separate->GetRodzajRozliczenia(&kind), vaxo::S_OK);
  EXPECT_EQ(kind, vaxo::rrMalzonkowOsobno);
  char message[256];
  // Starting at 9 and 0, the opposite of the expected 0 and 1, shows that the check fills in both
  // the message length and the answer.
  std::size_t length = 9;
  std::uint8_t possible = 0;
  // An empty return: nothing stands in the way.
  ASSERT_EQ(::CheckConvertRodzajRozliczenia(other.get(), vaxo::rrMalzonkowRazem, message,
                                            sizeof message, &length, &possible),
            kVaxoOk);
  EXPECT_EQ(possible, 1);
  EXPECT_EQ(length, 0u);
  // No set of this library: the cast fails.
  EXPECT_EQ(::CheckConvertRodzajRozliczenia(nullptr, vaxo::rrMalzonkowRazem, message,
                                            sizeof message, &length, &possible),
            kVaxoFailed);
  EXPECT_EQ(LastError(),
            "Nieprawidłowe rzutowanie: zestaw formularzy nie pochodzi z tej biblioteki.");
}

// A kind outside 1 to 4 is refused by both exports and the set stays as it
// was, however many forms it holds.
TEST_F(DataTransferExports, AnUnknownSettlementKindIsRefused) {
  // The set holds a form and has a valid kind, so a refusal that had already begun to change it
  // would show in the checks at the end of the loop.
  IPtr<vaxo::IDataTransferSet> set = NowyZestaw(vaxo::rrMalzonkowOsobno);
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK);
  // 5 is the first number past the valid kinds and 255 the last a byte can hold. The kind is
  // printed through int because a std::uint8_t would be streamed as a character.
  for (const std::uint8_t kind : {5, 9, 200, 255}) {
    vaxo::IDataTransferSet* converted = reinterpret_cast<vaxo::IDataTransferSet*>(1);
    EXPECT_EQ(::TransformZestawToRodzajRozliczenia(&converted, set.get(), kind), kVaxoFailed)
        << int(kind);
    EXPECT_EQ(LastError(), "Nieznany rodzaj rozliczenia: " + std::to_string(kind) +
                               ". Dozwolone są rodzaje od 1 do 4.");
    char message[64];
    std::size_t length = 0;
    std::uint8_t possible = 7;
    EXPECT_EQ(::CheckConvertRodzajRozliczenia(set.get(), kind, message, sizeof message, &length,
                                              &possible),
              kVaxoFailed)
        << int(kind);
    EXPECT_EQ(Rodzaj(set.get()), vaxo::rrMalzonkowOsobno);
    // The form was made with true as the second argument; here it is false, since the form must
    // already be there after both refusals.
    IPtr<vaxo::IDataTransferPITSkala> still;
    EXPECT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_PIT37, &still), vaxo::S_OK);
    EXPECT_TRUE(still);
  }
}

// The states 300,200 and the decoded data a,b have two entries each, and the result is b, the
// entry in the same place as 200. Text without that layout is no failure: the call succeeds with
// length 0.
TEST_F(DataTransferExports, TheAcceptedReceiptOfStoredData) {
  char buffer[64];
  std::size_t length = 0;
  ASSERT_EQ(::ExtractCurrentUPO(buffer, sizeof buffer, &length,
                                "Type=1\r\nStates=300,200\r\nData=612C62\r\nzip=0"),  // "a,b"
            kVaxoOk);
  EXPECT_EQ(std::string(buffer, length), "b");
  ASSERT_EQ(::ExtractCurrentUPO(buffer, sizeof buffer, &length, "zepsute"), kVaxoOk);
  EXPECT_EQ(length, 0u);
}

// ---------------------------------------------------------------------------
// Through the library files

const std::string kBin = vaxo::testpaths::BinDir();

// One library file with the exports a host binds.
struct Biblioteka {
  // The module is the first member, so it is loaded before this body runs. The function pointers
  // have been set to nullptr by then too, so the addresses bound here are not overwritten.
  explicit Biblioteka(const std::string& file) : module(kBin + "/" + file) {
    EXPECT_TRUE(module.Loaded()) << module.LastError();
    module.Bind("CreateDataTransferSet", create);
    module.Bind("ConvertErrorText", errorText);
    module.Bind("ConvertAnalyticToFieldNumber", number);
    module.Bind("FindIntegerValue", integer);
    module.Bind("SetDateFormatSettings", dates);
    module.Bind("TransformZestawToRodzajRozliczenia", transform);
  }
  // Tests assert this before using any pointer, because the constructor only records a failed load
  // and still finishes.
  bool Complete() const { return create && errorText && number && integer && dates && transform; }
  // Errors are raised with the text of this module, as each library file keeps its own last error.
  // Tests declare the library before its sets, so the sets are released first, while the module
  // object still exists.
  IPtr<vaxo::IDataTransferSet> Zestaw(std::uint8_t kind) const {
    vaxo::IDataTransferSet* raw = nullptr;
    RaiseIfFailed(module, create(&raw, kind));
    return IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  }
  // ReadTextResult supplies the buffer, its capacity and the place for the length; the lambda only
  // adds the set and the text and passes the status back.
  std::string ErrorText(vaxo::ICustomDataTransferSet* set, const std::string& text) const {
    return ReadTextResult(module, [&](char* b, std::size_t c, std::size_t* l) {
      return errorText(b, c, l, set, text.c_str(), 0);
    });
  }

  vaxo::Module module;
  CreateDataTransferSetFunc create = nullptr;
  ConvertErrorTextFunc errorText = nullptr;
  ConvertAnalyticToFieldNumberFunc number = nullptr;
  FindIntegerValueFunc integer = nullptr;
  SetDateFormatSettingsFunc dates = nullptr;
  TransformZestawToRodzajRozliczeniaFunc transform = nullptr;
};

std::string BirthDateText(vaxo::IDataTransferSet* set) {
  std::string text;
  EXPECT_EQ(set->GetPodatnik(vaxo::kogo_podatnika)->GetDataUrodzenia()->GetAsText(&text),
            vaxo::S_OK);
  return text;
}

// Only the 2018 file has its date format changed, and each later step uses one file while checking
// the other. Any state shared between the two would show up as a wrong date, surname or error
// text.
TEST(DataTransferLibraryFiles, BothFilesLoadedAtOnceEachKeepItsOwnSetsAndSettings) {
  const Biblioteka lib2018("VaxoCalc2018Orvex.so");
  const Biblioteka lib2017("VaxoCalc2017Orvex_dla2018.so");
  ASSERT_TRUE(lib2018.Complete());
  ASSERT_TRUE(lib2017.Complete());
  lib2018.dates('-', "dd-MM-yyyy");

  IPtr<vaxo::IDataTransferSet> set2018 = lib2018.Zestaw(vaxo::rrMalzonkowRazem);
  IPtr<vaxo::IDataTransferSet> set2017 = lib2017.Zestaw(vaxo::rrPodatnika);
  EXPECT_EQ(Rodzaj(set2018.get()), vaxo::rrMalzonkowRazem);
  EXPECT_EQ(Rodzaj(set2017.get()), vaxo::rrPodatnika);

  // Each set's person is its own.
  ASSERT_EQ(set2018->GetPodatnik(vaxo::kogo_podatnika)->GetNazwisko()->SetAsString("Nowak"),
            vaxo::S_OK);
  // The starting text differs from the expected empty one, so the check proves that the getter
  // wrote an empty surname.
  std::string surname = "unset";
  ASSERT_EQ(set2017->GetPodatnik(vaxo::kogo_podatnika)->GetNazwisko()->GetAsString(&surname),
            vaxo::S_OK);
  EXPECT_EQ(surname, "");
  // The "amounts only on PIT-36" switch is a 2018 field.
  EXPECT_TRUE(set2018->GetPodatnik(vaxo::kogo_podatnika)->GetKwotyTylkoNa36());
  EXPECT_FALSE(set2017->GetPodatnik(vaxo::kogo_podatnika)->GetKwotyTylkoNa36());
  // Last year's library has no NIP-7: its getter answers nil, not a failure.
  IPtr<vaxo::IDataTransferNIP7> nip7;
  EXPECT_EQ(set2017->GetNIP7(vaxo::kogo_podatnika, true, &nip7), vaxo::S_OK);
  EXPECT_FALSE(nip7);

  // The date settings are each file's own.
  for (vaxo::IDataTransferSet* set : {set2018.get(), set2017.get()})
    ASSERT_EQ(set->GetPodatnik(vaxo::kogo_podatnika)
                  ->GetDataUrodzenia()
                  ->SetAsDate(EncodeDate(1980, 3, 15)),
              vaxo::S_OK);
  // The same day was stored in both sets, so the dashes in one text and the dots in the other come
  // only from the settings of each file.
  EXPECT_NE(BirthDateText(set2018.get()).find("15-03-1980"), std::string::npos);
  EXPECT_NE(BirthDateText(set2017.get()).find("15.03.1980"), std::string::npos);

  // A set of one file means nothing to the other: messages stay as they are,
  // and a conversion fails with the other file's own message.
  EXPECT_EQ(lib2017.ErrorText(set2018.get(), "Poz. <poz_X_id1> jest pusta."),
            "Poz. <poz_X_id1> jest pusta.");
  // The set's own file does rewrite this text, turning <poz_X_id1> into <poz: X_id1>. That shows
  // the unchanged text above is due to the foreign set and not to a text with nothing to rewrite.
  EXPECT_EQ(lib2018.ErrorText(set2018.get(), "Poz. <poz_X_id1> jest pusta."),
            "Poz. <poz: X_id1> jest pusta.");
  vaxo::IDataTransferSet* converted = nullptr;
  EXPECT_EQ(lib2017.transform(&converted, set2018.get(), vaxo::rrPodatnika), kVaxoFailed);
  EXPECT_EQ(LastLibraryError(lib2017.module),
            "Nieprawidłowe rzutowanie: zestaw formularzy nie pochodzi z tej biblioteki.");
  // The failed call received a 2018 set, yet the error stays with the 2017 file whose export was
  // called.
  EXPECT_EQ(LastLibraryError(lib2018.module), "");

  // A refusal reaches the host through the error channel of the file that
  // made the set.
  IPtr<vaxo::IDataTransferPIT38> pit38;
  // This set was made for an individual taxpayer, so a spouse's form is refused with E_FAIL. That
  // differs from the NIP-7 case above, where a form the library lacks gives S_OK and a null
  // pointer.
  EXPECT_EQ(set2017->GetPIT38(vaxo::kogo_malzonka, true, &pit38), vaxo::E_FAIL);
  EXPECT_EQ(LastLibraryError(lib2017.module),
            "Nie można utworzyć formularza PIT-38: Niedozwolone tworzenie formularzy małżonka w "
            "rozliczeniu tego rodzaju");
  EXPECT_EQ(LastLibraryError(lib2018.module), "");

  // The next test uses the same library file in the same process, so the default date format is
  // restored here.
  lib2018.dates('.', nullptr);
}

TEST(DataTransferLibraryFiles, AHostMakesAPIT37AndAsksForPositionsAsTheProgramWill) {
  const Biblioteka lib("VaxoCalc2018Orvex.so");
  ASSERT_TRUE(lib.Complete());
  IPtr<vaxo::IDataTransferSet> set = lib.Zestaw(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK)
      << LastLibraryError(lib.module);
  ASSERT_TRUE(pit);
  vaxo::TDataTransfer_CzymJestem what = vaxo::jestem_niewiem;
  ASSERT_EQ(pit->GetCzyJestem(&what), vaxo::S_OK);
  EXPECT_EQ(what, vaxo::jestem_PIT37);
  std::string caption;
  ASSERT_EQ(pit->GetShortCaption(&caption), vaxo::S_OK);
  EXPECT_EQ(caption, "PIT-37");
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << LastLibraryError(lib.module);
  // The calculation must not add forms of its own: the set still holds just the PIT-37 requested
  // above.
  EXPECT_EQ(set->FormCount(), 1);

  // A path no form has: an empty number and no whole number.
  const std::string number =
      ReadTextResult(lib.module, [&](char* b, std::size_t c, std::size_t* l) {
        return lib.number(b, c, l, "Nie.Ma.Takiej.Sciezki");
      });
  EXPECT_EQ(number, "");
  // The starting values -1 and 1 must both change: a path that is not found sets found to 0 and
  // also resets the value to 0. The call itself succeeds, so RaiseIfFailed has nothing to raise.
  std::int32_t value = -1;
  std::uint8_t found = 1;
  RaiseIfFailed(lib.module, lib.integer("Nie.Ma.Takiej.Sciezki", &value, &found));
  EXPECT_EQ(found, 0);
  EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace calc::test::wrappers
