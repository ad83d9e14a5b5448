// The print frame's profiles and field-position corrections, stored through
// a host that keeps the texts in memory: a profile made, left and chosen
// again brings its settings back, and a correction chosen under one profile
// moves the printed data under that profile alone.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/shell.h"
#include "app/framework/util/text/encodings.h"
#include "app/layout/corrections/fields_correct.h"
#include "app/layout/print/pages_setup.h"
#include "app/layout/print/print_document_viewer.h"
#include "app/layout/print/printer_frame.h"
#include "app/layout/print/profile_editor_form.h"
#include "app/layout/printers/pdf_printer_setup_form.h"
#include "app/layout/views/page_panel.h"
#include "print_test_support.h"

namespace app {
namespace printer_frame_profiles_test {

using namespace print_test;

// An A5 page: a background layer with the page's frame and a data layer
// with one field 10 mm from the left and 20 mm from the top.
const QString kLayered = QStringLiteral(
    "<FDEF SYMBOL=\"PIETKA\" VERSION=\"1\"><C>\"A5\"</C><SC>\"Piętka\"</SC>"
    "<GRAPH>"
    "<PD ID=\"1\"><R>0,0,14800,21000</R>"
    "<LY ID=\"2\"><S>tl</S><CP>Tło</CP></LY>"
    "<FN ID=\"5\"><N>Arial CE</N></FN>"
    "<RC ID=\"9\"><R>0,0,14800,21000</R></RC>"
    "<LY ID=\"3\"><S>dt</S><CP>Dane</CP></LY>"
    "<ML ID=\"10\"><R>1000,2000,10000,2800</R><MXL>1</MXL></ML>"
    "</PD>"
    "<FIELDSDEF><SF ID=\"100\"><S>P_1</S><GID>10</GID></SF></FIELDSDEF>"
    "</GRAPH></FDEF>");

// The user's set "Nadruk na oryginale" as the host keeps it: the field's
// box 30 mm further right and 80 mm further down.
QByteArray StoredCorrection() {
  const QString lines = QStringLiteral(
      "<FSC ID=\"k1\" T=\"Nadruk na oryginale\">\r\n"
      "<FC S=\"P_1\"><XY>4000,10000,13000,10800</XY></FC>\r\n"
      "</FSC>\r\n");
  return StrToUtf8Hex(lines);
}

class PrinterFrameProfilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    FreeGlobalFieldsCorrectList();
    formuls = Load(kLayered + Document(QStringLiteral("L"), QStringLiteral("PIETKA"),
                                       Value(QStringLiteral("P_1"), QStringLiteral("Lewa"))));
  }
  void TearDown() override {
    frames.clear();
    FreeGlobalFieldsCorrectList();
  }

  // A frame as a print window makes it, on the host's store.
  TPlexo2VCLCustomPrinterFrame* NewFrame() {
    frames.push_back(std::make_unique<QWidget>());
    auto* frame = new TPlexo2VCLCustomPrinterFrame(frames.back().get());
    frame->SetOnDataTransfer([this](QObject*, const QString& id, QByteArray& data,
                                    TDataTransferType type, TDataTransferAction action) {
      const auto key = std::make_pair(static_cast<int>(type), id);
      switch (action) {
        case dta_Load:
          data = store.count(key) ? store[key] : QByteArray();
          break;
        case dta_Save:
          store[key] = data;
          break;
        case dta_Delete:
          store.erase(key);
          break;
      }
    });
    frame->SetFormuls(formuls.get());
    frame->UpdateFrame();
    return frame;
  }

  // "Nowy profil drukowania" on the PDF file, named as given.
  void NewProfile(TPlexo2VCLCustomPrinterFrame* frame, const QString& name) {
    dialogs->AnswerDialog([&](QDialog& dialog) {
      auto& editor = dynamic_cast<TPlexo2VCLProfileEditorForm&>(dialog);
      EXPECT_EQ(editor.windowTitle(), QStringLiteral("Tworzenie nowego profilu drukowania"));
      editor.c_Printers->setCurrentIndex(
          editor.c_Printers->findText(TPrintProfileList::PdfProfileName()));
      editor.e_ProfileName->setText(name);
      return int(QDialog::Accepted);
    });
    frame->m_ProfileNewClick();
  }

  void ChooseProfile(TPlexo2VCLCustomPrinterFrame* frame, const QString& name) {
    const int index = frame->c_Printers->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    frame->c_Printers->setCurrentIndex(index);
    emit frame->c_Printers->activated(index);
  }

  // Checks or unchecks a layer in "Drukowane warstwy".
  void ShowLayer(TPlexo2VCLCustomPrinterFrame* frame, const QString& caption, bool shown) {
    const QList<QListWidgetItem*> items = frame->cb_Layers->findItems(caption, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << caption.toStdString();
    items.front()->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
  }

  void ChooseCorrection(TPlexo2VCLCustomPrinterFrame* frame, const QString& title) {
    QComboBox* box = frame->cb_CorrectFieldList;
    const int index = box->findText(title);
    ASSERT_GE(index, 0) << title.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
  }

  // Where the frame prints the word, in points from the sheet's corner.
  Word Printed(TPlexo2VCLCustomPrinterFrame* frame, const QString& text) {
    const QString folder = dir.filePath(QString::number(++prints));
    frame->SetPDFDir(folder);
    frame->m_SaveToPDFClick(false);
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf")});
    EXPECT_EQ(files.size(), 1);
    if (files.isEmpty()) return {};
    const std::vector<Word> words = PdfWords(QDir(folder).filePath(files.first()));
    const Word* w = FindWord(words, text);
    EXPECT_NE(w, nullptr);
    return w ? *w : Word{};
  }

  QString PanelCorrection(TPlexo2VCLCustomPrinterFrame* frame) {
    frame->UpdateAndRepaint(true);
    EXPECT_GE(frame->PrintDocumentViewer->PagePanelsCount(), 1);
    return frame->PrintDocumentViewer->PagePanelsCount() > 0
               ? frame->PrintDocumentViewer->GetPagePanels(0)->FieldsCorrectID()
               : QString("?");
  }

  TScopedScriptedDialogs dialogs;
  QTemporaryDir dir;
  int prints = 0;
  std::map<std::pair<int, QString>, QByteArray> store;
  std::unique_ptr<TPlexo2VCLFormuls> formuls;  // outlives the frames
  std::vector<std::unique_ptr<QWidget>> frames;
};

TEST_F(PrinterFrameProfilesTest, TheProfileListStartsWithThePdfFileAndNamesANewProfile) {
  TPlexo2VCLCustomPrinterFrame* frame = NewFrame();
  ASSERT_GE(frame->ProfileCount(), 1);
  EXPECT_EQ(frame->c_Printers->itemText(0), QStringLiteral("=> Do pliku PDF"));
  frame->SetProfileID(TPrintProfileList::PdfProfileID());
  EXPECT_EQ(frame->ProfileIndex(), 0);
  EXPECT_FALSE(frame->m_ProfileEdit->isEnabled()) << "the PDF profile cannot be edited";
  // The PDF file is never proposed: no printer is chosen and the name has
  // none either.
  dialogs->AnswerDialog([](QDialog& dialog) {
    auto& editor = dynamic_cast<TPlexo2VCLProfileEditorForm&>(dialog);
    EXPECT_EQ(editor.c_Printers->currentIndex(), -1);
    EXPECT_EQ(editor.e_ProfileName->text(), QStringLiteral("Nowy "));
    return int(QDialog::Rejected);
  });
  frame->m_ProfileNewClick();
  EXPECT_EQ(frame->ProfileIndex(), 0) << "cancelled";
  NewProfile(frame, QStringLiteral("Nadruk"));
  EXPECT_EQ(frame->c_Printers->currentText(), QStringLiteral("Nadruk"));
  EXPECT_TRUE(frame->m_ProfileEdit->isEnabled());
  const TRProfileInfo* info = frame->ProfileInfo(frame->ProfileIndex());
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->Simple);
  EXPECT_EQ(info->PrinterID, TPrintProfileList::PdfProfileID());
  EXPECT_NE(info->ID, info->PrinterID);
  // The list is stored with the new profile selected.
  const QString list = Utf8HexToStr(store[{dtt_PrinterProfile, QStringLiteral("ProfileList")}]);
  EXPECT_TRUE(list.contains(QStringLiteral("NAME=Nadruk"))) << list.toStdString();
  EXPECT_TRUE(list.contains(QStringLiteral("SelectID=") + info->ID)) << list.toStdString();
}

TEST_F(PrinterFrameProfilesTest, AProfileSavedAndChosenAgainBringsItsSettingsBack) {
  TPlexo2VCLCustomPrinterFrame* frame = NewFrame();
  frame->SetProfileID(TPrintProfileList::PdfProfileID());
  NewProfile(frame, QStringLiteral("Nadruk"));
  const QString nadruk = frame->ProfileID();
  // Its own settings: a stop before every page, the background left out,
  // the drawing 5 mm to the right.
  frame->m_StopPages->trigger();
  ShowLayer(frame, QStringLiteral("Tło"), false);
  frame->e_MoveHorz->setValue(5);
  frame->b_Apply->click();
  const TProfileText stored = ReadProfileText(store[{dtt_PrinterProfile, nadruk}]);
  EXPECT_TRUE(stored.Settings.StopAllPages);
  EXPECT_EQ(stored.Settings.VisibleLayers, QStringList{QStringLiteral("dt")});
  EXPECT_TRUE(store.count({dtt_FormulPrintSetup, nadruk + QStringLiteral("#PIETKA")}));

  // A click on the label of the visible page stores the settings too.
  store.clear();
  QTest::mouseClick(frame->l_VisiblePage, Qt::LeftButton);
  EXPECT_TRUE(ReadProfileText(store[{dtt_PrinterProfile, nadruk}]).Settings.StopAllPages);

  // The PDF profile has nothing stored: the defaults.
  ChooseProfile(frame, QStringLiteral("=> Do pliku PDF"));
  EXPECT_FALSE(frame->StopAllPages());
  // Forms follow each other without blank sheets unless asked.
  EXPECT_FALSE(frame->FormulsSeparate());
  EXPECT_EQ(frame->PrintDocumentViewer->VisibleLayersSymbols(), QStringLiteral("\"tl\",\"dt\""));
  EXPECT_EQ(frame->NewPagesSetup(false)->PagePosCorrect(0, 0), QPoint(0, 0));
  frame->b_Apply->click();

  // Chosen again: its settings and its layout of the form come back.
  ChooseProfile(frame, QStringLiteral("Nadruk"));
  EXPECT_TRUE(frame->StopAllPages());
  EXPECT_EQ(frame->PrintDocumentViewer->VisibleLayersSymbols(), QStringLiteral("\"dt\""));
  EXPECT_EQ(frame->NewPagesSetup(false)->PagePosCorrect(0, 0), QPoint(500, 0));
  frame->UpdateFrame();
  EXPECT_EQ(frame->e_MoveHorz->value(), 5);
  EXPECT_EQ(frame->c_StopPages->checkState(), Qt::Checked);
  frame->b_Apply->click();

  // The next print window starts on it, as the list remembers.
  TPlexo2VCLCustomPrinterFrame* next = NewFrame();
  EXPECT_EQ(next->ProfileID(), nadruk);
  EXPECT_EQ(next->c_Printers->currentText(), QStringLiteral("Nadruk"));
  EXPECT_TRUE(next->StopAllPages());
  EXPECT_EQ(next->NewPagesSetup(false)->PagePosCorrect(0, 0), QPoint(500, 0));
  const QList<QListWidgetItem*> background =
      next->cb_Layers->findItems(QStringLiteral("Tło"), Qt::MatchExactly);
  ASSERT_EQ(background.size(), 1);
  EXPECT_EQ(background.front()->checkState(), Qt::Unchecked);
}

// A form of three pages of 130 x 180 mm, each with one field 10 mm from
// its left and 20 mm from its top. Alone, a page stands at (10 mm, 10 mm)
// (page 3: 20 mm, 15 mm). In pairs the first page stands at (10 mm, 10 mm)
// and its partner at (140 mm, 0); the second pair has no left page and its
// page 3 stands at (150 mm, 10 mm).
const QString kThree = QStringLiteral(
    "<FDEF SYMBOL=\"TRZY\" VERSION=\"1\"><C>\"Trzy\"</C>"
    "<DP>\"1,1\",\"2,2\",\"3,3\"</DP><DPL>\"1=1,2\",\"2=,3\"</DPL>"
    "<GRAPH>"
    "<PD ID=\"1\"><R>0,0,13000,18000</R><M>1000,1000,0,0</M><MDM>1000,1000,0,0</MDM>"
    "<FN ID=\"5\"><N>Arial CE</N></FN>"
    "<RC ID=\"9\"><R>0,0,13000,18000</R></RC>"
    "<ML ID=\"10\"><R>1000,2000,9000,2800</R><MXL>1</MXL></ML></PD>"
    "<PD ID=\"2\"><R>0,0,13000,18000</R><M>1000,1000,0,0</M><MDM>14000,0,0,0</MDM>"
    "<FN ID=\"25\"><N>Arial CE</N></FN>"
    "<RC ID=\"29\"><R>0,0,13000,18000</R></RC>"
    "<ML ID=\"30\"><R>1000,2000,9000,2800</R><MXL>1</MXL></ML></PD>"
    "<PD ID=\"3\"><R>0,0,13000,18000</R><M>2000,1500,0,0</M><MDM>15000,1000,0,0</MDM>"
    "<FN ID=\"45\"><N>Arial CE</N></FN>"
    "<RC ID=\"49\"><R>0,0,13000,18000</R></RC>"
    "<ML ID=\"50\"><R>1000,2000,9000,2800</R><MXL>1</MXL></ML></PD>"
    "<FIELDSDEF>"
    "<SF ID=\"100\"><S>P_1</S><GID>10</GID></SF>"
    "<SF ID=\"101\"><S>P_2</S><GID>30</GID></SF>"
    "<SF ID=\"102\"><S>P_3</S><GID>50</GID></SF>"
    "</FIELDSDEF></GRAPH></FDEF>");

std::unique_ptr<TPlexo2VCLFormuls> ThreePages() {
  return Load(kThree + Document(QStringLiteral("T"), QStringLiteral("TRZY"),
                                Value(QStringLiteral("P_1"), QStringLiteral("Jeden")) +
                                    Value(QStringLiteral("P_2"), QStringLiteral("Dwa")) +
                                    Value(QStringLiteral("P_3"), QStringLiteral("Trzy"))));
}

QByteArray LayoutText(const QStringList& lines) {
  return LinesToUtf8Hex(QStringList{QStringLiteral("FS=TRZY"), QStringLiteral("FV=1")} + lines);
}

TEST_F(PrinterFrameProfilesTest, AStoredLayoutTakesTheFormsCurrentMarginsWithoutMovingOnPaper) {
  formuls = ThreePages();
  const QString pdf = TPrintProfileList::PdfProfileID();
  // Stored when page 1 stood at (5 mm, 7 mm) and the user moved it 2 mm
  // right and 1 mm up: it printed at (7 mm, 6 mm). Page 3 stood at
  // (20 mm, 15 mm), the margins it has now, with no correction.
  store[{dtt_FormulPrintSetup, pdf + QStringLiteral("#TRZY")}] =
      LayoutText({QStringLiteral("1=SPC=1,SPPX_0=500,SPPY_0=700,SPPCX_0=200,SPPCY_0=-100"),
                  QStringLiteral("2=SPC=1,SPPX_0=1000,SPPY_0=1000"),
                  QStringLiteral("3=SPC=1,SPPX_0=2000,SPPY_0=1500")});
  // In pairs the second sheet's page 3 was placed 120 mm right of and
  // level with where a lone page stands, and moved 1 mm right: 121 mm,
  // 0 mm. Now it is placed 130 mm right and 5 mm up (150 - 20, 10 - 15).
  // The empty left place keeps what it had.
  store[{dtt_FormulPrintSetup, pdf + QStringLiteral("#DM#TRZY")}] =
      LayoutText({QStringLiteral("1=SPC=2,SPPX_0=1000,SPPY_0=1000,SPPX_1=14000,SPPY_1=0"),
                  QStringLiteral("2=SPC=2,SPPX_0=3000,SPPY_0=4000,SPPCX_0=50,SPPX_1=12000,SPPY_1=0,"
                                 "SPPCX_1=100")});
  TPlexo2VCLCustomPrinterFrame* frame = NewFrame();
  frame->SetProfileID(pdf);
  ASSERT_EQ(frame->ProfileID(), pdf);
  TPagesSetup& single = frame->BasicPagesSetup();
  ASSERT_EQ(single.Count(), 3);
  EXPECT_EQ(single.PagePos(0, 0), QPoint(1000, 1000));
  EXPECT_EQ(single.PagePosCorrect(0, 0), QPoint(-300, -400));  // (700 - 1000, 600 - 1000)
  EXPECT_EQ(single.PagePos(2, 0), QPoint(2000, 1500));
  EXPECT_EQ(single.PagePosCorrect(2, 0), QPoint(0, 0));
  frame->UpdateFrame();
  EXPECT_EQ(frame->e_MoveHorz->value(), -3);
  EXPECT_EQ(frame->e_MoveVert->value(), -4);
  // On paper the field is where it was: 7 mm + 10 mm, 6 mm + 20 mm.
  const Word one = Printed(frame, QStringLiteral("Jeden"));
  EXPECT_EQ(one.page, 1);
  EXPECT_NEAR(one.xMin, Points(1700), 3);
  EXPECT_NEAR(one.yMin, Points(2600), 6);

  frame->c_DualModePage->click();
  ASSERT_TRUE(frame->DualPageMode());
  TPagesSetup& dual = frame->BasicPagesSetup();
  ASSERT_EQ(dual.Count(), 2);
  EXPECT_EQ(dual.PagePos(0, 1), QPoint(14000, 0));
  EXPECT_EQ(dual.PagePosCorrect(0, 1), QPoint(0, 0));
  EXPECT_EQ(dual.PageDefID(1, 0), 0) << "the empty left place";
  EXPECT_EQ(dual.PagePos(1, 0), QPoint(3000, 4000));
  EXPECT_EQ(dual.PagePosCorrect(1, 0), QPoint(50, 0));
  EXPECT_EQ(dual.PagePos(1, 1), QPoint(13000, -500));       // (15000 - 2000, 1000 - 1500)
  EXPECT_EQ(dual.PagePosCorrect(1, 1), QPoint(-900, 500));  // (12100 - 13000, 0 + 500)
}

TEST_F(PrinterFrameProfilesTest, ThePagesTextOfAProfileChosenAgainChoosesThePagesAtOnce) {
  formuls = ThreePages();
  TPlexo2VCLCustomPrinterFrame* frame = NewFrame();
  frame->SetProfileID(TPrintProfileList::PdfProfileID());
  NewProfile(frame, QStringLiteral("Nadruk"));
  frame->SetFormulDataIndex(0);
  const auto pages = [frame] {
    std::vector<int> r;
    for (const TRPagesToPrint& e : frame->GetPagesToPrint()) r.push_back(e.PageNo);
    return r;
  };
  ASSERT_EQ(pages(), (std::vector<int>{1, 2, 3}));
  frame->e_Pages->clear();
  QTest::keyClicks(frame->e_Pages, QStringLiteral("3,1"));
  frame->CommitPagesEdit();
  ASSERT_EQ(pages(), (std::vector<int>{3, 1}));
  frame->b_Apply->click();

  ChooseProfile(frame, QStringLiteral("=> Do pliku PDF"));
  EXPECT_EQ(pages(), (std::vector<int>{1, 2, 3}));
  ChooseProfile(frame, QStringLiteral("Nadruk"));
  EXPECT_EQ(pages(), (std::vector<int>{3, 1}));
  EXPECT_EQ(frame->e_Pages->text(), QStringLiteral("3,1"));
  EXPECT_EQ(frame->e_VisiblePage->count(), 2);
  EXPECT_EQ(frame->NewPagesSetup(false)->Count(), 2) << "the sheets of the two pages";
}

TEST_F(PrinterFrameProfilesTest, TheTabsMarkLayoutsChangedAndStored) {
  formuls = Load(kLayered + kThree + Document(QStringLiteral("L"), QStringLiteral("PIETKA"), "") +
                 Document(QStringLiteral("T"), QStringLiteral("TRZY"), ""));
  TPlexo2VCLCustomPrinterFrame* frame = NewFrame();
  frame->SetProfileID(TPrintProfileList::PdfProfileID());
  ASSERT_EQ(frame->tc_Document->count(), 3);  // "Wszystkie", L, T
  using F = TPlexo2VCLCustomPrinterFrame;
  const auto marks = [frame] {
    frame->UpdateFrame();
    std::vector<F::TTabMark> r;
    for (int t = 0; t < frame->tc_Document->count(); ++t) {
      r.push_back(frame->TabMark(t));
      EXPECT_EQ(frame->tc_Document->tabIcon(t).isNull(), r.back() == F::tm_None) << t;
    }
    return r;
  };
  EXPECT_EQ(marks(), (std::vector<F::TTabMark>{F::tm_None, F::tm_None, F::tm_None}));
  // The first sheet is L's: moved, it is changed and not stored.
  frame->e_MoveHorz->setValue(4);
  EXPECT_EQ(marks(), (std::vector<F::TTabMark>{F::tm_Changed, F::tm_Changed, F::tm_None}));
  frame->b_Apply->click();
  // L's layout is stored; T's sheets were never stored, so all of them
  // together are not as stored either.
  EXPECT_EQ(marks(), (std::vector<F::TTabMark>{F::tm_Changed, F::tm_Stored, F::tm_None}));
  // A pages text of T's own, not yet stored, marks its tab.
  frame->tc_Document->setCurrentIndex(2);
  frame->e_Pages->clear();
  QTest::keyClicks(frame->e_Pages, QStringLiteral("2"));
  frame->CommitPagesEdit();
  EXPECT_EQ(marks()[2], F::tm_Changed);
  frame->b_Apply->click();
  EXPECT_EQ(marks()[2], F::tm_Stored);
}

TEST_F(PrinterFrameProfilesTest, DeletingTheCurrentProfileMakesThePreviousOneCurrent) {
  TPlexo2VCLCustomPrinterFrame* frame = NewFrame();
  frame->SetProfileID(TPrintProfileList::PdfProfileID());
  NewProfile(frame, QStringLiteral("A profil"));
  NewProfile(frame, QStringLiteral("B profil"));
  const int a = frame->c_Printers->findText(QStringLiteral("A profil"));
  const int b = frame->c_Printers->findText(QStringLiteral("B profil"));
  ASSERT_EQ(b, a + 1);
  EXPECT_EQ(frame->ProfileIndex(), b);
  // The menu lists the user's profiles only, the current one checked.
  emit frame->m_ProfileDelete->aboutToShow();
  const QList<QAction*> items = frame->m_ProfileDelete->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_FALSE(items[0]->isChecked());
  EXPECT_TRUE(items[1]->isChecked());
  items[1]->trigger();
  EXPECT_EQ(frame->c_Printers->currentText(), QStringLiteral("A profil"));
  EXPECT_EQ(frame->c_Printers->findText(QStringLiteral("B profil")), -1);
  frame->m_ProfileToDeleteClick(frame->c_Printers->findText(QStringLiteral("A profil")));
  EXPECT_EQ(frame->ProfileIndex(), 0);
  emit frame->m_ProfileDelete->aboutToShow();
  ASSERT_EQ(frame->m_ProfileDelete->actions().size(), 1);
  EXPECT_EQ(frame->m_ProfileDelete->actions()[0]->text(),
            QStringLiteral("- Brak profili do usunięcia -"));
}

TEST_F(PrinterFrameProfilesTest, ACorrectionChosenUnderOneProfilePrintsUnderThatProfileOnly) {
  store[{dtt_FormulFieldsCorrect, QStringLiteral("FieldsCorrects_PIETKA_1")}] = StoredCorrection();
  TPlexo2VCLCustomPrinterFrame* frame = NewFrame();
  frame->SetProfileID(TPrintProfileList::PdfProfileID());
  // The stored set is offered for the form, with the choice of none.
  ASSERT_EQ(frame->cb_CorrectFieldList->count(), 2);
  EXPECT_EQ(frame->cb_CorrectFieldList->itemText(0), QStringLiteral("Nadruk na oryginale"));
  EXPECT_EQ(frame->cb_CorrectFieldList->itemText(1),
            QStringLiteral(" - Bez korekty rozmieszczenia pól formularza - "));

  // The PDF profile prints the data alone where the form puts it.
  ShowLayer(frame, QStringLiteral("Tło"), false);
  frame->b_Apply->click();
  const Word plain = Printed(frame, QStringLiteral("Lewa"));
  EXPECT_NEAR(plain.xMin, Points(1000), 3);
  EXPECT_NEAR(plain.yMin, Points(2000), 6);

  // The profile for pre-printed forms takes the correction.
  NewProfile(frame, QStringLiteral("Nadruk"));
  ShowLayer(frame, QStringLiteral("Tło"), false);
  ChooseCorrection(frame, QStringLiteral("Nadruk na oryginale"));
  EXPECT_EQ(frame->BasicPagesSetup().GetFieldCorrectID(QStringLiteral("L")), QStringLiteral("k1"));
  EXPECT_EQ(PanelCorrection(frame), QStringLiteral("k1"));
  frame->b_Apply->click();
  // The box at 40 mm and 100 mm: 30 mm and 80 mm from where the form puts it.
  const Word moved = Printed(frame, QStringLiteral("Lewa"));
  EXPECT_NEAR(moved.xMin - plain.xMin, Points(3000), 2);
  EXPECT_NEAR(moved.yMin - plain.yMin, Points(8000), 2);

  // With the background shown the drawing is the form's: no correction.
  ShowLayer(frame, QStringLiteral("Tło"), true);
  EXPECT_EQ(PanelCorrection(frame), QString());
  ShowLayer(frame, QStringLiteral("Tło"), false);
  frame->b_Apply->click();

  // Back on the PDF profile the field is where the form puts it.
  ChooseProfile(frame, QStringLiteral("=> Do pliku PDF"));
  EXPECT_EQ(frame->BasicPagesSetup().GetFieldCorrectID(QStringLiteral("L")), QString());
  const Word again = Printed(frame, QStringLiteral("Lewa"));
  EXPECT_NEAR(again.xMin, plain.xMin, 1);
  EXPECT_NEAR(again.yMin, plain.yMin, 1);

  // And the correction comes back with its profile.
  ChooseProfile(frame, QStringLiteral("Nadruk"));
  EXPECT_EQ(frame->BasicPagesSetup().GetFieldCorrectID(QStringLiteral("L")), QStringLiteral("k1"));
  frame->UpdateFrame();
  EXPECT_EQ(frame->cb_CorrectFieldList->currentText(), QStringLiteral("Nadruk na oryginale"));
  const Word back = Printed(frame, QStringLiteral("Lewa"));
  EXPECT_NEAR(back.xMin, moved.xMin, 1);
  EXPECT_NEAR(back.yMin, moved.yMin, 1);
}

TEST_F(PrinterFrameProfilesTest, DeletingTheLastUserSetOfAFormStoresAnEmptyText) {
  const auto key = std::make_pair(int(dtt_FormulFieldsCorrect), QString("FieldsCorrects_PIETKA_1"));
  store[key] = StoredCorrection();
  TPlexo2VCLCustomPrinterFrame* frame = NewFrame();
  ChooseCorrection(frame, QStringLiteral("Nadruk na oryginale"));
  frame->UpdateFrame();
  EXPECT_TRUE(frame->m_FieldCorrectEdit->isEnabled());
  EXPECT_TRUE(frame->m_FieldCorrectDuplicate->isEnabled());
  emit frame->m_FieldCorrectDelete->aboutToShow();
  const QList<QAction*> items = frame->m_FieldCorrectDelete->actions();
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items[0]->text(), QStringLiteral("Nadruk na oryginale"));
  EXPECT_TRUE(items[0]->isChecked()) << "the set chosen for the document";
  items[0]->trigger();
  ASSERT_TRUE(store.count(key));
  EXPECT_TRUE(store[key].isEmpty());
  EXPECT_EQ(frame->BasicPagesSetup().GetFieldCorrectID(QStringLiteral("L")), QString());
  ASSERT_EQ(frame->cb_CorrectFieldList->count(), 1);
  EXPECT_EQ(frame->cb_CorrectFieldList->itemText(0),
            QStringLiteral("Dla wybranego formularza brak dostępnych korekt pól."));
}

TEST_F(PrinterFrameProfilesTest, WithoutAHostEditorNoSetIsMade) {
  TPlexo2VCLCustomPrinterFrame* frame = NewFrame();
  frame->m_FieldCorrectNewClick(false);
  EXPECT_TRUE(frame->UserFieldsCorrects().Loaded().Count() == 0);
  EXPECT_TRUE(dialogs->ShownDialogs().empty());
}

// "Wykonaj.." under the PDF profile writes into a private temporary folder
// that goes when the program ends. The file is moved to where the user
// keeps returns before the desktop is asked for it; with no file manager on
// the desktop the message says so and names that place; it outlives the
// print window.
TEST_F(PrinterFrameProfilesTest, APdfThatNoProgramTookIsKeptWhereTheReturnsAreKept) {
  auto recorder = std::make_unique<TScriptedShellService>();
  TScriptedShellService* shell = recorder.get();
  shell->result = false;
  std::unique_ptr<TShellService> previous = SetShellService(std::move(recorder));
  const QString docs = dir.filePath(QStringLiteral(u"Zeznania Żółwia"));
  TPlexo2VCLCustomPrinterFrame* frame = NewFrame();
  // The print window gives its frame the folder of the user's returns.
  frame->SetDefaultPDFFolder(docs + u'/');
  ChooseProfile(frame, QStringLiteral("=> Do pliku PDF"));
  QTest::mouseClick(frame->b_Print, Qt::LeftButton);
  frames.clear();  // the print window closes, its printer with it
  // The recorder comes back from the program and is kept while it is read.
  const std::unique_ptr<TShellService> used = SetShellService(std::move(previous));

  ASSERT_FALSE(shell->calls.empty());
  const QString written = shell->calls.front().item;
  const QStringList kept = QDir(docs).entryList({QStringLiteral("*.PDF")}, QDir::Files);
  ASSERT_EQ(kept.size(), 1) << kept.join(u',').toStdString();
  const QString file = QDir(docs).filePath(kept.front());
  // The desktop was asked for the kept file, never for one in the
  // temporary folder.
  EXPECT_EQ(QFileInfo(written).absoluteFilePath(), QFileInfo(file).absoluteFilePath());
  EXPECT_TRUE(PdfPageText(file, 1).contains(QStringLiteral("Lewa")));
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs->ShownBoxes()[0].text,
            QStringLiteral(u"Nie udało się pokazać folderu z plikiem PDF: na tym komputerze nie "
                           u"ma menedżera plików, który go otworzy.\nPlik zapisano jako \"%1\".")
                .arg(QDir::toNativeSeparators(file)));
}

// The environment of the desktop's programs, set for the lifetime of the
// object and put back after it.
class TScopedEnvironment {
 public:
  void Set(const char* name, const QByteArray& value) {
    Keep(name);
    qputenv(name, value);
  }
  void Unset(const char* name) {
    Keep(name);
    qunsetenv(name);
  }
  ~TScopedEnvironment() {
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
      if (it->second)
        qputenv(it->first, *it->second);
      else
        qunsetenv(it->first);
    }
  }

 private:
  void Keep(const char* name) {
    kept_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                 ? std::optional<QByteArray>(qgetenv(name))
                                 : std::nullopt);
  }
  std::vector<std::pair<const char*, std::optional<QByteArray>>> kept_;
};

// "Wykonaj.." under the PDF profile with "Zawsze otwieraj podgląd" ticked
// and "Otwieraj folder" not, on a desktop whose default PDF program is
// stale: its entry names a program that is gone, or one that starts and
// shows nothing. The desktop answers as if it had opened the file; the file
// is in the returns' folder all the same, named to the user, and outlives
// the print window.
TEST_F(PrinterFrameProfilesTest, APdfShownOnAStaleDesktopIsKeptWhereTheReturnsAreKept) {
  for (const char* exec : {"/nie/ma/takiego/podgladu %f", "true %f"}) {
    SCOPED_TRACE(exec);
    QTemporaryDir desktop;
    ASSERT_TRUE(desktop.isValid());
    ASSERT_TRUE(QDir(desktop.path()).mkpath(QStringLiteral("config")));
    ASSERT_TRUE(QDir(desktop.path()).mkpath(QStringLiteral("data/applications")));
    const auto put = [&](const QString& name, const QByteArray& text) {
      QFile f(desktop.filePath(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(text);
    };
    put(QStringLiteral("config/mimeapps.list"),
        "[Default Applications]\napplication/pdf=stary-podglad.desktop\n");
    put(QStringLiteral("data/applications/stary-podglad.desktop"),
        QByteArray("[Desktop Entry]\nType=Application\nName=Stary podgląd\nExec=") + exec +
            "\nMimeType=application/pdf;\n");
    TScopedEnvironment env;
    env.Set("XDG_CONFIG_HOME", QFile::encodeName(desktop.filePath(QStringLiteral("config"))));
    env.Set("XDG_DATA_HOME", QFile::encodeName(desktop.filePath(QStringLiteral("data"))));
    // A plain X desktop of no known kind: xdg-open follows the entry. What
    // it might fall back to does nothing.
    env.Set("XDG_CURRENT_DESKTOP", "X-Vaxo-Test");
    env.Unset("DESKTOP_SESSION");
    env.Unset("KDE_FULL_SESSION");
    env.Unset("GNOME_DESKTOP_SESSION_ID");
    env.Set("DISPLAY", ":99");
    env.Set("BROWSER", "true");
    std::unique_ptr<TShellService> previous = SetShellService(std::make_unique<TQtShellService>());

    dialogs->Clear();
    const QString docs =
        dir.filePath(QStringLiteral(u"Zeznania Żółwia ") + QString::fromLatin1(exec).left(4));
    TPlexo2VCLCustomPrinterFrame* frame = NewFrame();
    frame->SetDefaultPDFFolder(docs + u'/');
    ChooseProfile(frame, QStringLiteral("=> Do pliku PDF"));
    // The profile's printer settings: the preview always, not the folder.
    dialogs->AnswerDialog([](QDialog& d) {
      auto& settings = dynamic_cast<TPDFPrinterSetupForm&>(d);
      settings.SetAutoLaunch(true);
      settings.SetOpenFolder(false);
      return int(QDialog::Accepted);
    });
    frame->b_printerSetupClick();
    ASSERT_EQ(dialogs->UnusedDialogAnswers(), 0u);
    QTest::mouseClick(frame->b_Print, Qt::LeftButton);
    frames.clear();  // the print window closes, its printer with it
    SetShellService(std::move(previous));

    const QStringList kept = QDir(docs).entryList({QStringLiteral("*.PDF")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1) << kept.join(u',').toStdString();
    const QString file = QDir(docs).filePath(kept.front());
    EXPECT_TRUE(PdfPageText(file, 1).contains(QStringLiteral("Lewa")));
    ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
    EXPECT_EQ(dialogs->ShownBoxes()[0].text,
              QStringLiteral(u"Plik zapisano jako \"%1\".").arg(QDir::toNativeSeparators(file)));
  }
}

}  // namespace printer_frame_profiles_test
}  // namespace app
