// The new-return wizard's picker of identification data from the
// accounting program Ledgora: a choice becomes the run's link lines under
// the person's prefix, the NIP (else the PESEL) as "NIP_PESEL", and the
// clear buttons take the person's lines away again.
#include "app/modules/imports/ledgora/ledgora_data_select.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "app/framework/settings/apli_params.h"
#include "app/imports/ledgora/ledgora_data_select_frame.h"
#include "app/imports/ledgora/ledgora_taxpayer_picker.h"
#include "app/modules/imports/ledgora/ledgora_access.h"
#include "app/modules/imports/ledgora/ledgora_fixture.h"
#include "app/windows/wizard/new_return_wizard.h"
#include "support/controls_test_fixture.h"

namespace app {
namespace ledgora_data_select_test {

using namespace ledgora_fixture;

// Works on plain lists, with no window. The second call runs on the result of the first, so it
// also shows that the taxpayer's new lines survive a change of the spouse's.
TEST(LDQDataSelect, AChoiceReplacesItsPersonsLinesWithTheNipOrElseThePesel) {
  TResultWyborPodatLubPrac both;
  // With a NIP present the PESEL keeps its own name: the lines become "1_pesel" and "1_NIP_PESEL".
  // The names are written in different letter case in the two choices, and case must not matter.
  both.DataList = {QStringLiteral(u"nazwisko=Żak"), QStringLiteral("NIP=5260250274"),
                   QStringLiteral("pesel=81100216357")};
  TResultWyborPodatLubPrac peselOnly;
  // The NIP line exists but is empty, so having the name is not enough for it to become the
  // identifier.
  peselOnly.DataList = {QStringLiteral("nip="), QStringLiteral("PESEL=82030412345"),
                        QStringLiteral(u"imie1=Łucja")};
  QStringList links = {QStringLiteral("1_nazwisko=Stary"), QStringLiteral(u"2_imie1=Ewa")};

  // The taxpayer's old line goes, the spouse's stays; the data come from
  // the last line to the first.
  LDQApplyDataSelect(links, both, QStringLiteral("1_"));
  EXPECT_EQ(
      links,
      QStringList({QStringLiteral(u"2_imie1=Ewa"), QStringLiteral("1_pesel=81100216357"),
                   QStringLiteral("1_NIP_PESEL=5260250274"), QStringLiteral(u"1_nazwisko=Żak")}));
  // An empty NIP is no NIP: the PESEL becomes the identifier.
  LDQApplyDataSelect(links, peselOnly, QStringLiteral("2_"));
  // Ewa's line is replaced, and the new ones are added after the taxpayer's, again from last to
  // first. The empty NIP is not dropped but stays as "2_nip=" beside the PESEL that took over the
  // identifier.
  EXPECT_EQ(
      links,
      QStringList({QStringLiteral("1_pesel=81100216357"), QStringLiteral("1_NIP_PESEL=5260250274"),
                   QStringLiteral(u"1_nazwisko=Żak"), QStringLiteral(u"2_imie1=Łucja"),
                   QStringLiteral("2_NIP_PESEL=82030412345"), QStringLiteral("2_nip=")}));
}

// The frame reads and writes choices kept outside it. The selection, the last taxpayer and the
// located folders are therefore reset around every test, or one test's person would show up in the
// next.
class LDQDataSelectFrame : public controls_test::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    ResetLDQDataSelect();
    ResetLDQTaxpayerChoice();
    ResetLDQFolders();
  }
  void TearDown() override {
    ResetLDQDataSelect();
    ResetLDQTaxpayerChoice();
    ResetLDQFolders();
    ControlsTest::TearDown();
  }
};

TEST_F(LDQDataSelectFrame, AnEarlierChoiceShowsAgainAndTheClearButtonTakesItAway) {
  // Index 0 is the taxpayer, whose lines get the prefix "1_". The reference leads into the shared
  // result, so filling it here is the same as having chosen earlier.
  TResultWyborPodatLubPrac& taxpayer = LDQDataSelectResult(0);
  taxpayer.Caption = QStringLiteral(u"0002. Kowalska Żaneta / Podstawowy");
  taxpayer.PodatPath = dir_.path() + QStringLiteral("/dane/DANE0002.OBS/");
  taxpayer.DataList = {QStringLiteral("nip=5260250274"), QStringLiteral(u"miejsc=Łódź")};

  // The frame must be created after the choice is filled in, because it is expected to show it
  // from the start, without any click.
  TFrame_LDQDataSelect frame;
  EXPECT_EQ(frame.l_Header->text(), QStringLiteral(" Dane z programu Ledgora"));
  EXPECT_EQ(frame.l_dane1->text(), taxpayer.Caption);
  EXPECT_TRUE(frame.l_dane2->text().isEmpty());
  EXPECT_FALSE(frame.b_clear1->isHidden());
  EXPECT_TRUE(frame.b_clear2->isHidden());
  EXPECT_EQ(frame.b_clear1->toolTip(),
            QStringLiteral(u"Usuwa powiązanie z danymi podatnika (męża)"));
  // The data run from last to first, so the town comes before the NIP, which is renamed to
  // NIP_PESEL.
  EXPECT_EQ(LDQDataSelectLinks(), QStringList({QStringLiteral(u"1_miejsc=Łódź"),
                                               QStringLiteral("1_NIP_PESEL=5260250274")}));

  // The button must empty the shared choice and not merely the label: the link lines and the
  // stored path vanish too, and the button then hides itself.
  frame.b_clear1->click();
  EXPECT_TRUE(LDQDataSelectLinks().isEmpty());
  EXPECT_TRUE(frame.l_dane1->text().isEmpty());
  EXPECT_TRUE(frame.b_clear1->isHidden());
  EXPECT_TRUE(LDQDataSelectResult(0).PodatPath.isEmpty());
}

// Goes the whole way for the spouse: Ledgora's files, the search for its folders, the frame made
// for the wizard, the picker and the link lines.
TEST_F(LDQDataSelectFrame, TheSpouseButtonPicksInLedgoraAndTheWizardShowsTheFrameWhenFound) {
  const QString root = dir_.path() + QStringLiteral(u"/Biuro Łącka/");
  ASSERT_TRUE(WriteLedgoraFile(root + QStringLiteral("ledgora/FORMUL.INI"),
                               {QStringLiteral("[Formularze]")}));
  ASSERT_TRUE(WriteLedgoraFile(
      root + QStringLiteral("dane/sPodat.ini"),
      {QStringLiteral("[nazwy]"), QStringLiteral(u"DANE0002.OBS=Kowalska Żaneta")}));
  // A single variant, so picking the taxpayer is enough and no further question follows. The name
  // "ulica_f" loses its ending and arrives as "ulica".
  ASSERT_TRUE(WriteLedgoraFile(
      root + QStringLiteral("dane/DANE0002.OBS/danest.dta"),
      {QStringLiteral("[warianty]"), QStringLiteral("1=Podstawowy"), QStringLiteral("[wariant-1]"),
       QStringLiteral("pesel=81100216357"), QStringLiteral(u"ulica_f=Żeromskiego")}));
  TApliParams* p = GetApliParams();
  const QString section = QString::fromLatin1(kLDQFoldersSection);
  p->SetValues(section, QString::fromLatin1(kLDQDirKey), root + QStringLiteral("ledgora"));
  p->SetValues(section, QString::fromLatin1(kLDQDataDirKey), root + QStringLiteral("dane"));
  // The earlier result is dropped and the search runs at once with the folders just stored, before
  // the wizard's frame is asked for.
  ResetLDQFolders();
  LocateLDQFolders(2018);

  // The wizard's home page gets the frame, for the year 2018.
  ASSERT_TRUE(LDQDataSelectFactoryRef());
  QWidget page;
  // The cast gives null for a widget of another class as well as for no widget, so the check below
  // covers both.
  auto* frame = qobject_cast<TFrame_LDQDataSelect*>(LDQDataSelectFactoryRef()(&page, 2018));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Rok(), 2018);

  // The answer has to be queued before the click, because the click opens the picker and returns
  // only when it is closed.
  dialogs_->AnswerDialog([](QDialog& d) {
    auto& form = dynamic_cast<TForm_PodatList&>(d);
    form.SelectPodat(QStringLiteral("DANE0002.OBS"));
    form.b_WybierzPodatClick();
    return d.result();
  });
  frame->b_dane2->click();
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
  // The caption is put together from three places: 0002 from the folder name DANE0002.OBS, the
  // person's name from sPodat.ini and the variant's name from danest.dta.
  EXPECT_EQ(frame->l_dane2->text(), QStringLiteral(u"0002. Kowalska Żaneta / Podstawowy"));
  EXPECT_FALSE(frame->b_clear2->isHidden());
  // No NIP in the data: the PESEL is the identifier.
  EXPECT_EQ(LDQDataSelectLinks(), QStringList({QStringLiteral(u"2_ulica=Żeromskiego"),
                                               QStringLiteral("2_NIP_PESEL=81100216357")}));
}

}  // namespace ledgora_data_select_test
}  // namespace app
