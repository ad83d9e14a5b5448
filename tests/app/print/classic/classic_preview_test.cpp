// The classic preview of one form: its sheets and print range, the print
// settings kept per form in print profiles and restored by the next
// preview, and the profile names.
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <cstring>

#include "app/controls/choosers/list_chooser.h"
#include "app/controls/combos/checked_combo_box.h"
#include "app/document/print/printer_sheet.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/text/text_routines.h"
#include "classic_print_fixture.h"

namespace app::classic_print_test {
namespace {

// The value after "key=" among the lines, and whether it is there.
QString ValueOf(const QStringList& lines, const QString& key, bool* present = nullptr) {
  for (const QString& line : lines)
    if (line.startsWith(key + u'=')) {
      if (present) *present = true;
      return line.mid(key.size() + 1);
    }
  if (present) *present = false;
  return {};
}

QStringList Keys(const QStringList& lines) {
  QStringList keys;
  for (const QString& line : lines) keys << line.left(line.indexOf(u'='));
  return keys;
}

TEST_F(ClassicPrintTest, APit37AndItsPitOShowEachFormPageOnASheetOfItsOwn) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  // PIT-37 (25) has four A4 pages, its PIT/O (23) six.
  EXPECT_EQ(Items(f.c_PagesList), (QStringList{"1 - [1]", "2 - [2]", "3 - [3]", "4 - [4]"}));
  EXPECT_EQ(f.FormulPrinterSheet1->LogPageCount(), 4);
  EXPECT_EQ(f.c_Pages->text(), "1,2,3,4");
  EXPECT_EQ(Items(f.l_Page), (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(f.ForPage(), 1);
  EXPECT_EQ(f.ToPage(), 4);
  EXPECT_EQ(f.e_ToPage2->maximum(), 4);
  EXPECT_FALSE(f.l_Page->property("marked").toBool());
  EXPECT_FALSE(f.l_ToPage->property("marked").toBool());

  form->SetFormulData(pito_.get());
  EXPECT_EQ(form->GetFormulData(), pito_.get());
  EXPECT_EQ(f.FormulPrinterSheet1->LogPageCount(), 6);
  EXPECT_EQ(Items(f.c_PagesList),
            (QStringList{"1 - [1]", "2 - [2]", "3 - [3]", "4 - [4]", "5 - [5]", "6 - [6]"}));
  EXPECT_EQ(f.ToPage(), 6);

  // Two pages side by side: PIT/O's six pages folded as a booklet because
  // there are more than two; a booklet takes pages by fours, so eight
  // places (two blank) on four sheets.
  f.SetEasyPanelMode(true);
  f.c_TwoPages->click();
  // An eight-page booklet is [8,1],[2,7],[6,3],[4,5]; pages 7 and 8 are
  // blank (0) here.
  EXPECT_EQ(f.c_Pages->text(), "[0,1],[2,0],[6,3],[4,5]");
  EXPECT_EQ(f.FormulPrinterSheet1->LogPageCount(), 4);
  EXPECT_EQ(f.c_PagesList->count(), 4);
  EXPECT_EQ(f.ToPage(), 4);
  // Unchecked again: one page a sheet.
  f.c_TwoPages->click();
  EXPECT_EQ(f.FormulPrinterSheet1->LogPageCount(), 6);
}

TEST_F(ClassicPrintTest, ARangeThatDoesNotCoverEverySheetIsMarkedAndFollowsItself) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  f.SetForPage(3);
  f.SetToPage(2);  // before the first: the first follows it back
  EXPECT_EQ(f.ForPage(), 2);
  EXPECT_EQ(f.ToPage(), 2);
  EXPECT_TRUE(f.l_Page->property("marked").toBool());
  EXPECT_TRUE(f.l_ToPage->property("marked").toBool());
  f.SetForPage(0);
  f.SetToPage(0);
  EXPECT_EQ(f.ForPage(), 1);
  EXPECT_EQ(f.ToPage(), 4);
  EXPECT_EQ(f.e_Page2->value(), 1);
  EXPECT_FALSE(f.l_Page->property("marked").toBool());
  f.SetForPage(9);  // beyond the sheets: nothing changes
  EXPECT_EQ(f.ForPage(), 1);
}

TEST_F(ClassicPrintTest, TheStoredTextHoldsTheSettingsInTheirOrder) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  // No profile yet: the simple panel, whose own keys are written too.
  ASSERT_TRUE(f.EasyPanelMode());
  QStringList easy;
  f.PrintSet->WriteSettings(easy);
  EXPECT_EQ(Keys(easy).mid(0, 9),
            (QStringList{"FPP", "EP", "AP", "RA", "TP", "RC", "RCR", "O", "P"}));
  f.SetEasyPanelMode(false);
  f.SetCopyCount(3);
  f.SetOrientation(TPrinterOrientation::poLandscape);
  f.SetForPage(2);
  f.SetToPage(3);
  f.FormulPrinterSheet1->LogPagesList.FindLogPageRec(2)->Wait = true;
  f.ApplyParams();
  TPrintSettingMan& m = *f.PrintSet;
  ASSERT_FALSE(m.IdProfile().isEmpty());
  EXPECT_EQ(m.Caption(), "Bez nazwy");
  TApliParams& p = *GetApliParams();
  EXPECT_EQ(p.GetValues("PrintProfiles", "Select").toString(), m.IdProfile());
  EXPECT_EQ(p.GetValues("PrintProfiles\\List", m.IdProfile()).toString(), "Bez nazwy");
  const QString profile = "PrintProfiles\\" + m.IdProfile();
  EXPECT_EQ(p.GetValues(profile, "SelectPrinter").toString(), kOffice);
  const QString symbol = pit_->ProjectSymbol();
  ASSERT_FALSE(symbol.isEmpty());
  const QString stored = p.GetValues(profile + "\\" + kOffice, symbol).toString();
  const QStringList lines = FromCommaText(stored);
  EXPECT_EQ(Keys(lines), (QStringList{"FPP", "CC", "EP", "O", "P", "PS", "PE", "LC", "CN", "C",
                                      "P1", "P2", "P3", "P4"}))
      << stored.toStdString();
  EXPECT_EQ(ValueOf(lines, "CC"), "3");
  EXPECT_EQ(ValueOf(lines, "O"), "1");
  EXPECT_EQ(ValueOf(lines, "P"), "1,S 2,3,4");  // the sheet that waits
  EXPECT_EQ(ValueOf(lines, "PS"), "2");
  EXPECT_EQ(ValueOf(lines, "PE"), "3");
  bool present = false;
  EXPECT_EQ(ValueOf(lines, "LC", &present), "");  // every layer printed
  EXPECT_TRUE(present);
  const QStringList second = FromCommaText(ValueOf(lines, "P2"));
  EXPECT_EQ(Keys(second), (QStringList{"N", "W", "S", "SH", "C", "ACT", "P1"}));
  EXPECT_EQ(ValueOf(second, "N"), "2");
  EXPECT_EQ(ValueOf(second, "W"), "1");
  EXPECT_TRUE(QRegularExpression("^ *\\d+\\.\\d{5}$").match(ValueOf(second, "S")).hasMatch())
      << ValueOf(second, "S").toStdString();
  const QStringList page = FromCommaText(ValueOf(second, "P1"));
  EXPECT_EQ(Keys(page), (QStringList{"ID", "N", "A", "XO", "YO", "X", "Y"}));
  EXPECT_EQ(ValueOf(page, "N"), "2");
  EXPECT_EQ(ValueOf(page, "A"), "0.00");
  // One copy is never written.
  f.SetCopyCount(1);
  QStringList now;
  m.WriteSettings(now);
  EXPECT_FALSE(Keys(now).contains("CC"));
  // The device mode is the profile's, shared by its forms.
  EXPECT_FALSE(p.GetValues(profile + "\\" + kOffice, "DevMode").toString().isEmpty());
}

TEST_F(ClassicPrintTest, SettingsAreKeptPerFormAndRestoredByTheNextPreview) {
  {
    TForm_FormulPrint* form = NewWindow(pit_.get());
    TFrame_FormulPrint& f = *form->FormulPrint();
    f.SetCopyCount(2);
    f.SetOrientation(TPrinterOrientation::poLandscape);
    f.SetForPage(2);
    f.SetToPage(3);
    f.ApplyParams();
    // The PIT/O has nothing stored: the defaults, the whole range.
    form->SetFormulData(pito_.get());
    EXPECT_EQ(f.GetCopyCount(), 1);
    EXPECT_EQ(f.ForPage(), 1);
    EXPECT_EQ(f.ToPage(), 6);
    // Its printer settings of its own, apart from the profile's shared ones.
    f.b_IndividualPrinterParam->click();
    EXPECT_TRUE(f.PrintSet->devModeFormul());
    f.SetCopyCount(4);
    f.SetOrientation(TPrinterOrientation::poPortrait);
    f.ApplyParams();
    const QString section = "PrintProfiles\\" + f.PrintSet->IdProfile() + "\\" + kOffice;
    EXPECT_FALSE(GetApliParams()
                     ->GetValues(section, pito_->ProjectSymbol() + "_DevMode")
                     .toString()
                     .isEmpty());
    windows_.clear();
  }
  // A new preview of the same forms reads the profile saved last.
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  EXPECT_EQ(f.GetCopyCount(), 2);
  EXPECT_EQ(f.e_Copies->value(), 2);
  EXPECT_EQ(f.GetOrientation(), TPrinterOrientation::poLandscape);
  EXPECT_EQ(AppPrinter().Orientation(), TPrinterOrientation::poLandscape);
  EXPECT_EQ(f.ForPage(), 2);
  EXPECT_EQ(f.ToPage(), 3);
  EXPECT_EQ(f.c_ProfileList->currentText(), "Bez nazwy");
  EXPECT_FALSE(f.PrintParamModified());
  form->SetFormulData(pito_.get());
  EXPECT_EQ(f.GetCopyCount(), 4);
  EXPECT_EQ(f.GetOrientation(), TPrinterOrientation::poPortrait);
  EXPECT_EQ(f.ToPage(), 6);
  // A change is noticed, and closing asks whether to keep it.
  f.SetCopyCount(5);
  EXPECT_TRUE(f.PrintParamModified());
  dialogs_->Answer(IDCANCEL);
  EXPECT_FALSE(form->FormCloseQuery());
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QString::fromUtf8("Czy zapisać w profilu \"Bez nazwy\" zmienione ustawienia wydruku?"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, "UWAGA!");
  EXPECT_EQ(dialogs_->ShownBoxes()[0].flags, MB_YESNOCANCEL | MB_ICONQUESTION);
  dialogs_->Answer(IDYES);
  EXPECT_TRUE(form->FormCloseQuery());
  EXPECT_FALSE(f.PrintParamModified());
  windows_.clear();
  TForm_FormulPrint* again = NewWindow(pito_.get());
  EXPECT_EQ(again->FormulPrint()->GetCopyCount(), 5);
}

TEST_F(ClassicPrintTest, ProfileNamesAreMadeUniqueAndNetworkPrintersOpenNoSubSections) {
  EXPECT_EQ(TPrintSettingMan::PrinterKeyName(kNetwork), "//serwer/kolejka");
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  TPrintSettingMan& m = *f.PrintSet;
  QStringList names;
  for (int i = 0; i < 3; ++i) {
    dialogs_->AnswerDialog([](QDialog& d) {
      auto& input = dynamic_cast<QInputDialog&>(d);
      EXPECT_EQ(input.windowTitle(), QString::fromUtf8("Nowy profil ustawień wydruku"));
      input.setTextValue(QStringLiteral("Domowy"));
      return int(QDialog::Accepted);
    });
    f.NewProfile();
    names << m.Caption();
  }
  EXPECT_EQ(names, (QStringList{"Domowy", "Domowy(1)", "Domowy(2)"}));
  EXPECT_EQ(m.ProfileCount(), 3);
  // A profile keeps its own name when saved again.
  f.SavePrintParam();
  EXPECT_EQ(m.Caption(), "Domowy(2)");
  // Saved for the network printer: one section below the profile.
  f.c_PrinterList->setCurrentIndex(1);
  f.PrinterChosen(1);
  EXPECT_EQ(AppPrinter().PrinterName(), kNetwork);
  EXPECT_EQ(m.PrinterName(), kNetwork);
  f.SavePrintParam();
  EXPECT_FALSE(GetApliParams()
                   ->GetValues("PrintProfiles\\" + m.IdProfile() + "\\//serwer/kolejka",
                               pit_->ProjectSymbol())
                   .toString()
                   .isEmpty());
  // An empty name is refused and asked again.
  dialogs_->AnswerDialog([](QDialog& d) {
    dynamic_cast<QInputDialog&>(d).setTextValue(QString());
    return int(QDialog::Accepted);
  });
  dialogs_->AnswerDialog([](QDialog&) { return int(QDialog::Rejected); });
  f.RenameProfile();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, QString::fromUtf8("Nazwa nie może być pusta!"));
  EXPECT_EQ(m.Caption(), "Domowy(2)");
}

TEST_F(ClassicPrintTest, LoadedTextsFallBackToTheirDefaultsKeyByKey) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  TPrintSettingMan& m = *f.PrintSet;
  TFormulPrinterSheet& sheet = *f.FormulPrinterSheet1;
  TLogPagesRec* first = sheet.LogPagesList.FindLogPageRec(1);
  ASSERT_NE(first, nullptr);
  const int id = first->IdPages.at(0);
  struct Case {
    QString cc;  // the CC line, none when empty
    int copies;
  };
  for (const Case& c : {Case{"", 1}, Case{"CC=3", 3}, Case{"CC=7x", 7}}) {
    QStringList text{"FPP=0", "EP=0", "P=1,2,3,4", "PS=0", "PE=0", "C=0"};
    if (!c.cc.isEmpty()) text << c.cc;
    m.Load(text);
    EXPECT_EQ(f.GetCopyCount(), c.copies) << c.cc.toStdString();
  }
  // SH that is no number takes the width scale; S that is none keeps the
  // scale the sheet has (100 on a sheet laid out afresh).
  auto entry = [id](const QString& s, const QString& sh) {
    return ToCommaText(
        {"N=1", "W=1", "S=" + s, "SH=" + sh, "C=1",
         "P1=" + ToCommaText({QStringLiteral("ID=%1").arg(id), "N=1", "A=90", "X=250"})});
  };
  m.Load({"P=1,2,3,4", "C=1", "P1=" + entry("80.00000", "xyz")});
  first = sheet.LogPagesList.FindLogPageRec(1);
  EXPECT_EQ(static_cast<double>(first->Scale), 80.0);
  EXPECT_EQ(static_cast<double>(first->ScaleHeight), 80.0);
  m.Load({"P=1,2,3,4", "C=1", "P1=" + entry("abc", " 90.00000")});
  first = sheet.LogPagesList.FindLogPageRec(1);
  EXPECT_EQ(static_cast<double>(first->Scale), 100.0);
  EXPECT_EQ(static_cast<double>(first->ScaleHeight), 90.0);
  EXPECT_TRUE(first->Wait);
  TPagesRec* page = sheet.LogPagesList.PagesList().GetItemsById(id);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Angle(), 90.0);
  EXPECT_FALSE(page->NoCalcPanelPos);  // X without Y: the position is calculated
  const QString placed = ToCommaText(
      {"N=1", "C=1", "P1=" + ToCommaText({QStringLiteral("ID=%1").arg(id), "X=250", "Y=300"})});
  m.Load({"P=1,2,3,4", "C=1", "P1=" + placed});
  EXPECT_TRUE(page->NoCalcPanelPos);
  EXPECT_EQ(page->PositionLog, QPoint(250, 300));
  // A sheet or page that is not there is skipped.
  m.Load({"P=1,2,3,4", "C=2", "P1=" + ToCommaText({"N=9", "W=1"}),
          "P2=" + ToCommaText({"N=2", "C=1", "P1=" + ToCommaText({"ID=999", "A=180"})})});
  EXPECT_FALSE(sheet.LogPagesList.FindLogPageRec(2)->Wait);
}

TEST_F(ClassicPrintTest, ChoosingAnotherPrinterWithUnsavedChangesCanBeCancelled) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  f.ApplyParams();
  f.SetCopyCount(6);
  dialogs_->Answer(IDCANCEL);
  f.c_PrinterList->setCurrentIndex(1);
  f.PrinterChosen(1);
  EXPECT_EQ(AppPrinter().PrinterName(), kOffice);
  EXPECT_EQ(f.c_PrinterList->currentText(), kOffice);
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 1u);
}

}  // namespace
}  // namespace app::classic_print_test

namespace app::classic_print_test {
namespace {

TEST_F(ClassicPrintTest, CopyResetAndDeleteWorkOnTheCurrentProfile) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  TPrintSettingMan& m = *f.PrintSet;
  auto name_it = [this](const QString& name) {
    dialogs_->AnswerDialog([name](QDialog& d) {
      dynamic_cast<QInputDialog&>(d).setTextValue(name);
      return int(QDialog::Accepted);
    });
  };
  // "Kopiuj z..." with one profile only has nothing to copy from.
  name_it("Szkic");
  f.NewProfile();
  f.SetCopyCount(3);
  f.ApplyParams();
  const QString sketch = m.IdProfile();
  f.CopyProfile();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, "Nie ma innych profili ustawień wydruku");
  // A second profile takes the first one's settings for this printer.
  name_it("Czysty");
  f.NewProfile();
  EXPECT_EQ(f.GetCopyCount(), 1);
  const QString clean = m.IdProfile();
  dialogs_->AnswerDialog([](QDialog& d) {
    auto& chooser = dynamic_cast<TForm_UniversalListBox&>(d);
    EXPECT_EQ(chooser.windowTitle(), QString::fromUtf8("Wybór danych do skopiowania"));
    EXPECT_EQ(chooser.Strings(), QStringList{"Szkic"});  // the other profiles only
    chooser.SetSelectIndex(0);
    return int(QDialog::Accepted);
  });
  f.CopyProfile();
  EXPECT_EQ(m.IdProfile(), clean);
  EXPECT_EQ(m.Caption(), "Czysty");
  EXPECT_EQ(f.GetCopyCount(), 3);
  // "Resetuj" keeps the name and the identifier and stores the defaults.
  dialogs_->Clear();
  dialogs_->Answer(IDYES);
  f.menu_ProfileResetClick();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QString::fromUtf8("Czy zastąpić Twoje ustawienia wydruku ustawieniami standardowymi?"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].flags, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION);
  EXPECT_EQ(m.IdProfile(), clean);
  EXPECT_EQ(m.Caption(), "Czysty");
  EXPECT_EQ(f.GetCopyCount(), 1);
  EXPECT_FALSE(f.PrintParamModified());
  EXPECT_EQ(GetApliParams()->GetValues("PrintProfiles\\List", clean).toString(), "Czysty");
  // "Usuń" asks with No as the default; the profile leaves the list.
  dialogs_->Clear();
  f.DeleteProfile();  // the default answer: No
  EXPECT_EQ(m.ProfileCount(), 2);
  dialogs_->Answer(IDYES);
  f.DeleteProfile();
  EXPECT_EQ(dialogs_->ShownBoxes().back().text, QString::fromUtf8("Czy usunąć profil \"Czysty\"?"));
  EXPECT_EQ(m.ProfileCount(), 1);
  EXPECT_EQ(m.GetProfileID(0), sketch);
  EXPECT_EQ(f.c_ProfileList->count(), 1);
  EXPECT_FALSE(GetApliParams()->IsValue("PrintProfiles\\List", clean));
}

TEST_F(ClassicPrintTest, AStoredDeviceModeOfAnotherDriverIsTakenFieldByField) {
  TAppPrinter& printer = AppPrinter();
  printer.SetOrientation(TPrinterOrientation::poPortrait);
  printer.SetCopies(1);
  QByteArray block = printer.DevMode();
  ASSERT_GE(block.size(), static_cast<qsizetype>(sizeof(TDeviceModeBlock)));
  TDeviceModeBlock other;
  std::memcpy(&other, block.constData(), sizeof other);
  other.dmDriverVersion = 7;  // another driver
  other.dmOrientation = 2;
  other.dmCopies = 4;
  other.dmDuplex = 2;
  std::memcpy(block.data(), &other, sizeof other);
  // Through its text, as a profile keeps it.
  const QString hex = DevModeToHex(block);
  EXPECT_EQ(hex, hex.toUpper());
  EXPECT_EQ(DevModeFromHex(hex), block);
  printer.SetDevMode(DevModeFromHex(hex));
  EXPECT_EQ(printer.Orientation(), TPrinterOrientation::poLandscape);
  EXPECT_EQ(printer.Copies(), 4);
  TDeviceModeBlock now;
  std::memcpy(&now, printer.DevMode().constData(), sizeof now);
  EXPECT_EQ(now.dmDuplex, 2);
  EXPECT_EQ(now.dmDriverVersion, 1);  // the driver's own stays
  // A block too short for its public part is not trusted at all.
  printer.SetDevMode(block.left(8));
  EXPECT_EQ(printer.Copies(), 4);
  // Reading the text stops at the first character that is no digit.
  EXPECT_EQ(DevModeFromHex("0A1Bzz"), QByteArray("\x0A\x1B\x00", 3));
}

TEST_F(ClassicPrintTest, TheWindowIsNamedAfterTheDocumentWindowOfItsForm) {
  TForm_FormulPrint::SetCaptionLocator([this](TFormulData* d) {
    return d == pit_.get() ? QStringLiteral("PIT-37 - Kowalski") : QString();
  });
  TForm_FormulPrint* form = NewWindow(pit_.get());
  EXPECT_EQ(form->windowTitle(), "Wydruk: PIT-37 - Kowalski");
  form->SetFormulData(pito_.get());  // shown by no document window
  EXPECT_EQ(form->windowTitle(), "Wydruk: PIT-37 - Kowalski");
  TForm_FormulPrint::SetCaptionLocator(nullptr);
  EXPECT_EQ(TForm_FormulPrint::Current(), form);
  windows_.clear();
  EXPECT_EQ(TForm_FormulPrint::Current(), nullptr);
}

TEST_F(ClassicPrintTest, EnterInThePagesTextAppliesItAndPrintsNothing) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  form->show();
  TFrame_FormulPrint& f = *form->FormulPrint();
  f.SetEasyPanelMode(false);
  f.c_Pages->setText("[1,2],[3,4]");
  QTest::keyClick(f.c_Pages, Qt::Key_Return);
  EXPECT_EQ(f.FormulPrinterSheet1->LogPageCount(), 2);
  EXPECT_EQ(f.c_PagesList->count(), 2);
  EXPECT_FALSE(pit_->Printed());
  EXPECT_TRUE(form->isVisible());
}

TEST_F(ClassicPrintTest, FittingForAllSheetsIsRecordedOnEachAndStoredWithIt) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  f.SetEasyPanelMode(false);
  f.b_AdjAllPages->click();
  f.b_WHToMarg->click();
  // The shown sheet is fitted at once; the others keep the action until
  // they are shown or printed.
  const TLogPagesList& logs = f.FormulPrinterSheet1->LogPagesList;
  EXPECT_FALSE(logs.GetLogPagesRec(0)->HasAction(lpa_AdjWH));
  for (int i = 1; i < logs.Count(); ++i) EXPECT_TRUE(logs.GetLogPagesRec(i)->HasAction(lpa_AdjWH));
  f.ApplyParams();
  const QStringList lines =
      FromCommaText(GetApliParams()
                        ->GetValues("PrintProfiles\\" + f.PrintSet->IdProfile() + "\\" + kOffice,
                                    pit_->ProjectSymbol())
                        .toString());
  for (int k = 2; k <= 4; ++k)  // lpa_AdjWH is action 2: bit 1 << 2 = 4
    EXPECT_EQ(ValueOf(FromCommaText(ValueOf(lines, QStringLiteral("P%1").arg(k))), "ACT"), "4");
  // Turning all pages left: each by 90 degrees, shown as "90".
  f.b_RotateLeft->click();
  for (int i = 0; i < logs.PagesList().Count(); ++i)
    EXPECT_EQ(logs.PagesList().GetPagesRec(i)->Angle(), 90.0);
  EXPECT_EQ(f.l_PageAngle->currentText(), "90");
  // A page turned to -90 degrees shows "270".
  f.FormulPrinterSheet1->AnglePage(-90, true, 0);
  f.ShowPageAngle();
  EXPECT_EQ(f.l_PageAngle->currentText(), "270");
}

TEST_F(ClassicPrintTest, TheCorrectionChosenIsListedByItsLayersAndKeptInTheProfile) {
  // The form's own corrections: one for all three layers of the form, one
  // for layer 2 only (listed only while no other layer prints), one whose
  // layers are no number (never listed).
  pit_->CorrectList().Add("[K1]");
  pit_->CorrectList().Add("caption=Korekta pozioma");
  pit_->CorrectList().Add("IdLayers=1,2,3");
  pit_->CorrectList().Add("[K3]");
  pit_->CorrectList().Add("caption=Tylko dane");
  pit_->CorrectList().Add("IdLayers=2");
  pit_->CorrectList().Add("[K2]");
  pit_->CorrectList().Add("caption=Bez warstw");
  pit_->CorrectList().Add("IdLayers=x");
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  EXPECT_EQ(f.FormulPrinterSheet1->ActiveLayers(), "1,2,3");  // every layer printed
  EXPECT_EQ(Items(f.c_Corrects), (QStringList{"- bez korekty -", "Korekta pozioma"}));
  EXPECT_EQ(Items(f.c_Corrects2), Items(f.c_Corrects));
  EXPECT_TRUE(f.c_Corrects->isEnabled());
  EXPECT_EQ(f.c_Corrects->currentIndex(), 0);
  f.c_Corrects->setCurrentIndex(1);
  f.CorrectsChanged();
  EXPECT_EQ(f.FormulPrinterSheet1->UseCorrectName(), "K1");
  EXPECT_EQ(f.PrintSet->GetCorrectForLayers(f.FormulPrinterSheet1->ActiveLayers()), "K1");
  f.ApplyParams();
  // A form without corrections: only "- bez korekty -", disabled.
  form->SetFormulData(pito_.get());
  EXPECT_EQ(Items(f.c_Corrects), QStringList{"- bez korekty -"});
  EXPECT_EQ(f.FormulPrinterSheet1->LayersCorrects().Count(), 0);
  EXPECT_FALSE(f.c_Corrects->isEnabled());
  EXPECT_FALSE(f.l_Corrects->isEnabled());
  // The next preview of the PIT-37 chooses the same correction again.
  windows_.clear();
  TForm_FormulPrint* again = NewWindow(pit_.get());
  EXPECT_EQ(again->FormulPrint()->c_Corrects->currentText(), "Korekta pozioma");
  EXPECT_EQ(again->FormulPrint()->FormulPrinterSheet1->UseCorrectName(), "K1");
}

}  // namespace
}  // namespace app::classic_print_test
