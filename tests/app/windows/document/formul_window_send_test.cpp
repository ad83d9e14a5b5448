// The document window's sending, exchange files, help of a form kind,
// recent files and update history: "Wyślij >>" and its tool button carry
// the two mails, a set written with "Do Formularzy Orvex" comes back whole
// through "Z Formularzy Orvex" and an unknown file changes nothing, the
// help of a form comes from the open form or from its project without
// touching the set, a file of the "&Plik" history opens, and the update
// history tells when there is none.
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/controls/menus/menu_accelerators.h"
#include "app/document/help/field_help.h"
#include "app/framework/help/help_contexts.h"
#include "app/framework/util/system/mail_service.h"
#include "formul_window_fixture.h"
#include "support/qt_text.h"

namespace app {
namespace formul_window_test {

using app::testing::Q;

class FormulWindowSendTest : public FormulWindowFileTest {
 protected:
  void TearDown() override {
    HelpServices().ShowDocumentHelp = {};
    FormulWindowFileTest::TearDown();
  }
  // The file dialog answered with that file.
  void AnswerFile(const QString& path) {
    dialogs_->AnswerDialog([path](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(path);
      return int(QDialog::Accepted);
    });
  }
  // Help pages asked for: parent, file, page, bookmark, NoHelpDoc.
  struct THelpCall {
    QWidget* parent;
    QString file, page, bookmark;
    bool noHelpDoc;
  };
  void InstallHelp() {
    HelpServices().ShowDocumentHelp = [this](QWidget* parent, const QString& file,
                                             const QString& page, const QString& bookmark,
                                             bool noHelpDoc) {
      help_.push_back({parent, file, page, bookmark, noHelpDoc});
      return true;
    };
  }
  std::vector<THelpCall> help_;
};

TEST_F(FormulWindowSendTest, TheSendMenuAndItsButtonCarryTheTwoMails) {
  Drive();
  QAction* send = frame->MenuItem(Q("Wyślij >>"));
  ASSERT_NE(send, nullptr);
  ASSERT_NE(send->menu(), nullptr);
  QStringList items;
  for (QAction* a : send->menu()->actions()) items << a->text();
  EXPECT_EQ(items, (QStringList{Q("e-mail z plikiem danych"), Q("e-mail z PDF")}));
  ASSERT_NE(frame->btn_Send, nullptr);
  EXPECT_EQ(frame->btn_Send->defaultAction(), send);
  // Nothing to send without a form.
  EXPECT_FALSE(send->isEnabled());
  EXPECT_FALSE(frame->btn_Send->isEnabled());

  ASSERT_NE(SavedPit37(Q("wyslij.VAXO2018NG"), Zl(1000)), nullptr);
  Drive();
  EXPECT_TRUE(send->isEnabled());
  EXPECT_TRUE(frame->btn_Send->isEnabled());
  auto mail = std::make_unique<TScriptedMailService>();
  TScriptedMailService* sent = mail.get();
  auto previous = SetMailService(std::move(mail));
  Click(Q("e-mail z plikiem danych"));
  const auto mine = SetMailService(std::move(previous));
  ASSERT_EQ(sent->sent.size(), 1u);
  EXPECT_EQ(sent->sent[0].subject, Q("Formularz(e)"));
  ASSERT_EQ(sent->sent[0].attachments.size(), 1);
  EXPECT_EQ(QFileInfo(sent->sent[0].attachments[0]).fileName(), Q("wyslij.VAXO2018NG"));
  // The set keeps its own file.
  EXPECT_EQ(DataFileName(), dir_.filePath(Q("wyslij.VAXO2018NG")));
}

TEST_F(FormulWindowSendTest, ASetWrittenForOtherProgramsComesBackWhole) {
  MakeReturn();
  ASSERT_FALSE(HasFatalFailure());
  TFormulData* pito = BySymbol("PITO_23");
  ASSERT_NE(pito, nullptr);
  // The surname typed on the return, where the PIT/O takes it from.
  BySymbol("PIT37_25")->GetField_(Q("11"), QString())->SetValue(Q("KOWALSKI"));
  // Exported from an attachment: its whole set goes.
  ASSERT_TRUE(frame->GoFormulWindow(pito));
  const QString path = dir_.filePath(Q("zestaw.PIT"));
  dialogs_->Clear();
  AnswerFile(path);
  Click(Q("Do Formularzy Orvex"));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, Q("Eksport do: \"%1\" został wykonany!").arg(path));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, Q("Informacja"));
  EXPECT_EQ(dialogs_->ShownDialogs().back(), Q("Export do formularzy Orvex"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("[Zestawy]\r\nCount=1\r\n"));
  EXPECT_TRUE(bytes.contains("=KOWALSKI\r\n"));

  NewWindow();
  AnswerFile(path);
  Click(Q("Z Formularzy Orvex"));
  EXPECT_EQ(dialogs_->ShownDialogs().back(), Q("Import formularzy z Formularzy Orvex."));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, Q("Import został zakończony!"));
  ASSERT_EQ(frame->Formuls().size(), 3u);
  TFormulData* pit = BySymbol("PIT37_25");
  TFormulData* pito2 = BySymbol("PITO_23");
  ASSERT_TRUE(pit && pito2);
  EXPECT_EQ(Value(pit, "35"), Zl(60000));  // as typed
  EXPECT_EQ(Value(pit, "39"), Zl(4800));   // as typed
  EXPECT_EQ(pit->GetField_(Q("11"), QString())->ValueText(), Q("KOWALSKI"));
  EXPECT_EQ(pito2->GetField_(Q("5"), QString())->ValueText(), Q("KOWALSKI"));
  EXPECT_GE(pito2->IndexOfMainData(pit), 0);
}

TEST_F(FormulWindowSendTest, AFileOfUnknownFormatIsToldAndTheSetStays) {
  TFormulData* pit = SavedPit37(Q("zostaje.VAXO2018NG"), Zl(1000));
  ASSERT_NE(pit, nullptr);
  dialogs_->Clear();
  const QString path = dir_.filePath(Q("obcy.PIT"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Zestawy]\r\nCount=0\r\n");
  file.close();
  AnswerFile(path);
  Click(Q("Z Formularzy Orvex"));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 2u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            Q("Plik %1 ma nieznany format lub jest uszkodzony").arg(path));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, Q("UWAGA!"));
  EXPECT_EQ(dialogs_->ShownBoxes()[1].text, Q("Import został zakończony!"));
  EXPECT_EQ(frame->Formuls(), std::vector<TFormulData*>{pit});
  EXPECT_EQ(Value(pit, "35"), Zl(1000));
  // A cancelled dialog imports nothing and tells nothing.
  dialogs_->Clear();
  Click(Q("Z Formularzy Orvex"));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
}

TEST_F(FormulWindowSendTest, HelpOfAFormKindComesFromTheOpenFormOrItsProject) {
  // A project of the program's folder: the PIT-37's definition under the
  // symbol WLASNY_1 with its help file, and the help archive.
  QFile generated(FormsDir().filePath(Q("PIT37_25.PXDEF")));
  ASSERT_TRUE(generated.open(QIODevice::ReadOnly));
  auto source = vaxo::TK3VFile::CreateInMemory(generated.readAll().toStdString(), false);
  std::string qrd;
  for (source->First(); !source->Eof();) {
    std::string block;
    source->LoadBlock(block);
    if (block.rfind(".QRD_", 0) == 0) qrd = block;
  }
  ASSERT_FALSE(qrd.empty());
  for (std::size_t at; (at = qrd.find("PIT37_25")) != std::string::npos;)
    qrd.replace(at, 8, "WLASNY_1");
  const std::size_t form = qrd.find("[FORMULARZ]");
  ASSERT_NE(form, std::string::npos);
  qrd.insert(form, "[HELPINDEX]\nNPL=wlasny.hta\n");
  const std::string archive = ".HTA_V_1.0.0#N=wlasny.hta#D=2019-01-02#S=WLASNY_1##\nHELP";
  const QString written = WriteProject(Q("WLASNY_1.PXDEF"), {qrd, archive});
  ASSERT_TRUE(QFile::rename(written, dir_.filePath(Q("program/WLASNY_1.PXDEF"))));

  std::vector<bool> archiveThere;
  InstallHelp();
  const auto inner = HelpServices().ShowDocumentHelp;
  HelpServices().ShowDocumentHelp = [&](QWidget* parent, const QString& file, const QString& page,
                                        const QString& bookmark, bool noHelpDoc) {
    archiveThere.push_back(GetMemFile(Q("wlasny.hta")) != nullptr);
    return inner(parent, file, page, bookmark, noHelpDoc);
  };

  TFormulData* own = Load(Q("WLASNY_1.PXDEF"), false);
  ASSERT_NE(own, nullptr);
  ASSERT_EQ(own->HelpFileName(), Q("wlasny.hta"));
  QWidget parent;
  frame->OpenHelpToDoc(Q("WLASNY_1"), nullptr, Q("poz35"));
  frame->OpenHelpToDoc2(Q("wlasny_1"), Q("inny.htm"), &parent, false);
  ASSERT_EQ(help_.size(), 2u);
  EXPECT_EQ(help_[0].parent, frame.get());
  EXPECT_EQ(help_[0].file, Q("wlasny.hta"));
  EXPECT_EQ(help_[0].page, Q("wlasny.htm"));  // the help file's name with ".htm"
  EXPECT_EQ(help_[0].bookmark, Q("poz35"));
  EXPECT_FALSE(help_[0].noHelpDoc);
  EXPECT_EQ(help_[1].parent, &parent);
  EXPECT_EQ(help_[1].page, Q("inny.htm"));
  EXPECT_TRUE(help_[1].bookmark.isEmpty());
  EXPECT_FALSE(help_[1].noHelpDoc);

  // A kind that is not open is read from its project; the set, its marks
  // and its history stay as they were.
  TFormulData* pit = Load(Q("PIT37_25.PXDEF"), false);
  ASSERT_NE(pit, nullptr);
  frame->ClearUndo();
  Drive();
  const QString undoBefore = frame->MenuItem(Q("Cofnij dane"))->text();
  frame->OpenHelpToDoc(Q("WLASNY_1"), nullptr, Q("poz10"));
  frame->OpenHelpToDoc2(Q("WLASNY_1"), Q("x.htm"), nullptr, true);
  Drive();
  EXPECT_EQ(frame->Formuls(), std::vector<TFormulData*>{pit});
  EXPECT_EQ(frame->TabControl->count(), 1);
  EXPECT_FALSE(frame->Modified());
  EXPECT_EQ(frame->MenuItem(Q("Cofnij dane"))->text(), undoBefore);
  ASSERT_EQ(help_.size(), 4u);
  EXPECT_EQ(help_[2].file, Q("wlasny.hta"));
  EXPECT_EQ(help_[2].page, Q("wlasny.htm"));
  EXPECT_EQ(help_[2].bookmark, Q("poz10"));
  EXPECT_FALSE(help_[2].noHelpDoc);
  // Asked to read the project, the window it opens does not bookmark its
  // own page.
  EXPECT_EQ(help_[3].file, Q("wlasny.hta"));
  EXPECT_EQ(help_[3].page, Q("x.htm"));
  EXPECT_TRUE(help_[3].noHelpDoc);
  // The archive is there while its help is opened, and goes afterwards.
  EXPECT_EQ(archiveThere, (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(GetMemFile(Q("wlasny.hta")), nullptr);
  // A kind the program does not carry opens nothing.
  frame->OpenHelpToDoc(Q("NIEMA_1"), nullptr, QString());
  EXPECT_EQ(help_.size(), 4u);
}

TEST_F(FormulWindowSendTest, AFileOfTheHistoryOpensFromTheFileMenu) {
  QString path;
  ASSERT_NE(SavedPit37(Q("historia.VAXO2018NG"), Zl(2500), &path), nullptr);
  // The main window puts every saved file first in the history.
  ASSERT_NE(GetApliParams(), nullptr);
  GetApliParams()->AddHistory(path);
  NewWindow();
  auto* fileMenu = qobject_cast<QMenu*>(frame->MenuItem(Q("&Nowy"))->parent());
  ASSERT_NE(fileMenu, nullptr);
  emit fileMenu->aboutToShow();
  QAction* first = nullptr;
  // (The menu marks a letter of each item as it shows.)
  for (QAction* a : fileMenu->actions())
    if (a->isVisible() && WithoutAccelerator(a->text()).startsWith(Q("1. "))) first = a;
  ASSERT_NE(first, nullptr);
  // Shown without the documents folder it lies in.
  EXPECT_TRUE(first->text().endsWith(Q("historia.VAXO2018NG"))) << first->text().toStdString();
  // "Koniec" stays the menu's last item.
  EXPECT_EQ(WithoutAccelerator(fileMenu->actions().back()->text()), Q("Koniec"));
  first->trigger();
  ASSERT_EQ(frame->Formuls().size(), 1u);
  EXPECT_EQ(Value(frame->Formuls()[0], "35"), Zl(2500));  // as saved
  EXPECT_EQ(DataFileName(), path);
}

TEST_F(FormulWindowSendTest, TheUpdateHistoryTellsWhenThereIsNone) {
  QTemporaryDir none;
  ASSERT_TRUE(none.isValid());
  const QString before = HelpProgramFile();
  SetHelpProgramFile(none.filePath(Q("Vaxo2018NG")));
  dialogs_->Clear();
  Click(Q("Historia aktualizacji"));
  SetHelpProgramFile(before);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, Q("Nie ma dostępnej historii aktualizacji."));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, Q("Informacja"));
}

}  // namespace formul_window_test
}  // namespace app
