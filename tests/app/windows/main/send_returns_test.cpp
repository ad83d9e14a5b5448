// Sending the returns of the main window to the stand-in of the e-filing
// component: the command, and what the window keeps of the results.
#include "app/windows/main/e_filing/send_returns.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <memory>
#include <string>

#include "../../modules/imports/last_year_files.h"
#include "../document/formul_window_fixture.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/framework/help/html_help_window.h"
#include "app/modules/forms/generated_sub_fields.h"
#include "app/print/form_print_window.h"
#include "app/print/print_module_binding.h"
#include "app/windows/catalogue/saved_returns_index.h"
#include "app/windows/catalogue/saved_returns_window.h"
#include "app/windows/main/new_return.h"
#include "app/windows/main/report/import_report.h"
#include "app/windows/main/report/report_window.h"
#include "ext/eformorvex/eformorvex_standin.h"
#include "main_window_fixture.h"
#include "shared/module_loader.h"
#include "support/e_filing_standin.h"

namespace app::main_window_test {
namespace {

class SendReturnsTest : public LibraryMainWindowTest {
 protected:
  void SetUp() override {
    LibraryMainWindowTest::SetUp();
    found_ = std::make_unique<vaxo::testpaths::TEFilingLibraryRegistry>(true);
    component_ = std::make_unique<vaxo::Module>(vaxo::testpaths::EFilingStandInFile());
    ASSERT_TRUE(component_->Loaded()) << component_->LastError();
    component_->Bind("EFormStandInReset", reset_);
    component_->Bind("EFormStandInSetAnswer", answer_);
    component_->Bind("EFormStandInSetWizardResult", wizard_);
    component_->Bind("EFormStandInReceived", received_);
    component_->Bind("EFormStandInSetReceipt", receipt_);
    component_->Bind("EFormStandInAskIncome", askIncome_);
    component_->Bind("EFormStandInIncome", income_);
    component_->Bind("EFormStandInSetNoInterface", noInterface_);
    ASSERT_TRUE(reset_ && answer_ && wizard_ && received_ && receipt_ && askIncome_ && income_ &&
                noInterface_);
    reset_();
    SetNewReturnWizard([](TForm_PITWindow&, TNewReturnChoice& choice) {
      choice.Documents = {
          {QStringLiteral("PIT37_25"), QStringLiteral("PIT37_25"), {}},
          {QStringLiteral("PITO_Z1"), QStringLiteral("PITO_23"), {QStringLiteral("PIT37_25")}}};
      return true;
    });
  }
  void TearDown() override {
    RaportClear();
    SetLastYearLibraryDir(QString());
    SetPrintDefinitionsDir(QString());
    if (reset_) reset_();
    component_.reset();
    found_.reset();
    LibraryMainWindowTest::TearDown();
  }
  void Type(TFormulData* form, const char* symbol, const QString& text) {
    TFormulField* f = form->GetField_(QString::fromLatin1(symbol), QString());
    ASSERT_NE(f, nullptr) << symbol;
    f->SetValue(text);
    Frame().FormulCalcManager1().CalcAll(f, false, true, nullptr, false, false);
  }
  void Send() {
    QAction* command = window->findChild<QAction*>(QStringLiteral("m_DataToUS"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), QStringLiteral("Zeznania do Urzędu"));
    command->trigger();
  }
  static QString Status(TFormulData* form) {
    const TFormulField* f = form->GetField_(QStringLiteral("eDeklaracje_Status"), QString());
    return f != nullptr ? f->Value().toString() : QStringLiteral("<brak>");
  }
  std::string Received() {
    std::string data;
    received_(&data, nullptr);
    return data;
  }

  std::unique_ptr<vaxo::testpaths::TEFilingLibraryRegistry> found_;
  std::unique_ptr<vaxo::Module> component_;
  EFormStandInResetFunc reset_ = nullptr;
  EFormStandInSetAnswerFunc answer_ = nullptr;
  EFormStandInSetWizardResultFunc wizard_ = nullptr;
  EFormStandInReceivedFunc received_ = nullptr;
  EFormStandInSetReceiptFunc receipt_ = nullptr;
  EFormStandInAskIncomeFunc askIncome_ = nullptr;
  EFormStandInIncomeFunc income_ = nullptr;
  EFormStandInSetNoInterfaceFunc noInterface_ = nullptr;
};

TEST_F(SendReturnsTest, TheResultIsStoredWithTheReturnAndReadBackFromItsFile) {
  ASSERT_TRUE(window->NewFunction());
  ASSERT_EQ(Frame().Formuls().size(), 2u);
  TFormulData* pit37 = Frame().Formuls()[0];
  Type(pit37, "11", QStringLiteral("Źrebiec"));
  Type(pit37, "12", QStringLiteral("Łukasz"));
  Type(pit37, "35", QStringLiteral("52000"));
  const QString result = QStringLiteral("Type=1\r\nStates=300,200\r\nIdRefs=a1,b2\r\nzip=0");
  answer_("1", result.toStdString().c_str());
  // The unsaved return is saved first: the question, then the name.
  dialogs_->Answer(IDNO);  // sent as it is, without an office or a PESEL
  dialogs_->Answer(IDOK);
  answers.push_back({QStringLiteral("Wysłane"), false});
  Send();

  const std::string data = Received();
  EXPECT_NE(data.find("[Form_1]"), std::string::npos);
  EXPECT_NE(data.find("[Form_1_1]"), std::string::npos);
  EXPECT_NE(data.find("MDID=1"), std::string::npos);
  EXPECT_NE(data.find("\r\np11=Źrebiec\r\n"), std::string::npos);
  EXPECT_NE(data.find("\r\np35=52000\r\n"), std::string::npos);
  EXPECT_NE(data.find("Count=2"), std::string::npos);
  EXPECT_EQ(Status(pit37), result);
  EXPECT_EQ(Status(Frame().Formuls()[1]), QStringLiteral("<brak>"));
  // The report beside the window lists the sending with its answer.
  const QString line = QStringLiteral("e-Deklaracje: <b>") +
                       pit37->GetShortCaption(false).toHtmlEscaped() +
                       QStringLiteral("</b> - status 200, numer referencyjny b2");
  EXPECT_EQ(RaportLines(), QStringList({line}));
  ASSERT_NE(Raport().Window(), nullptr);
  Raport().Refresh();
  EXPECT_EQ(Raport().Window()->Memo1(), QStringList({line + QStringLiteral("<br>")}));
  EXPECT_TRUE(Raport().Window()->HTMLViewer1->toPlainText().contains(
      QStringLiteral("status 200, numer referencyjny b2")));

  // Saved with the return: it comes back with the file.
  const QString file = InDocs(QStringLiteral("Wysłane.VAXO2018NG"));
  ASSERT_TRUE(QFileInfo(file).isFile());
  Frame().menu_CloseAllDocClick();
  ASSERT_TRUE(Frame().Formuls().empty());
  window->LoadFormul(file);
  ASSERT_FALSE(Frame().Formuls().empty());
  EXPECT_EQ(Status(Frame().Formuls()[0]), result);
  // The catalogue of saved returns shows the answers kept in the file:
  // the references and the first state above 0.
  TSavedReturnsIndex index(docs + u'/', QStringLiteral("VAXO2018NG"));
  ASSERT_TRUE(index.Rebuild(true));
  EXPECT_EQ(index.Ini().ReadString(QStringLiteral(u"eDek_Wysłane.VAXO2018NG"),
                                   QStringLiteral("NrRefs_PIT37_25")),
            QStringLiteral("a1,b2"));
  EXPECT_EQ(index.FileStatus(QStringLiteral(u"Wysłane.VAXO2018NG"), nullptr), 300);

  // Sent again: the answer kept with the return goes to the component as
  // the form's earlier data, after its attachment.
  reset_();
  dialogs_->Answer(IDNO);
  Send();
  const std::string again = Received();
  const std::size_t earlier =
      again.find("\r\n[1]\r\nType=1\r\nStates=300,200\r\nIdRefs=a1,b2\r\nzip=0\r\n");
  EXPECT_NE(earlier, std::string::npos) << again;
  EXPECT_LT(again.find("[Form_1_1]"), earlier);
}

// The gateway's answers are kept with the return's file: a return the user
// did not save is not sent, whether the question or the name was refused.
TEST_F(SendReturnsTest, AnUnsavedReturnIsNotSentWhenItsSaveIsCancelled) {
  ASSERT_TRUE(window->NewFunction());
  TFormulData* pit37 = Frame().Formuls()[0];
  Type(pit37, "11", QStringLiteral("Żak"));
  Type(pit37, "35", QStringLiteral("52000"));
  answer_("1", "Type=1\r\nStates=200\r\nIdRefs=a1\r\nzip=0");
  for (const bool nameRefused : {false, true}) {
    const std::size_t boxes = dialogs_->ShownBoxes().size();
    // Two refusals ready: a second ask of the name would take the second.
    answers = {TSaveFormsAnswer{}, TSaveFormsAnswer{}};
    dialogs_->Answer(IDNO);  // sent as it is, without an office or a PESEL
    dialogs_->Answer(nameRefused ? IDOK : IDCANCEL);
    Send();
    EXPECT_EQ(Received(), "") << nameRefused;
    EXPECT_EQ(Status(pit37), QStringLiteral("<brak>")) << nameRefused;
    // The full check's question, the save's, and the name asked once at
    // most.
    ASSERT_EQ(dialogs_->ShownBoxes().size(), boxes + 2) << nameRefused;
    EXPECT_TRUE(dialogs_->ShownBoxes().back().text.startsWith(
        QStringLiteral("Aby wysłać zeznanie(-a) do Urzędu Skarbowego należy je zapisać?")));
    EXPECT_EQ(answers.size(), nameRefused ? 1u : 2u);
    EXPECT_TRUE(QDir(docs).entryList({QStringLiteral("*.VAXO2018NG")}, QDir::Files).isEmpty())
        << nameRefused;
  }
}

TEST_F(SendReturnsTest, ARefusedSendingStoresNoAcceptedStatus) {
  ASSERT_TRUE(window->NewFunction());
  TFormulData* pit37 = Frame().Formuls()[0];
  Type(pit37, "35", QStringLiteral("41000"));
  dialogs_->Answer(IDNO);  // sent as it is, without an office or a PESEL
  dialogs_->Answer(IDOK);
  answers.push_back({QStringLiteral("Odrzucone"), false});
  wizard_(0);
  Send();
  // Nothing answered for the form: nothing is stored.
  EXPECT_EQ(Status(pit37), QStringLiteral("<brak>"));
  EXPECT_FALSE(Received().empty());
  EXPECT_TRUE(RaportLines().isEmpty());

  // The gateway's refusal comes back as the form's answer: it is kept as
  // the answer and listed, with no reference number, nothing as accepted.
  const QString refused = QStringLiteral("Type=1\r\nStates=413\r\nIdRefs=\r\nzip=0");
  answer_("1", refused.toStdString().c_str());
  dialogs_->Answer(IDNO);
  Send();
  EXPECT_EQ(Status(pit37), refused);
  ASSERT_EQ(RaportLines().size(), 1);
  EXPECT_TRUE(RaportLines()[0].endsWith(QStringLiteral("</b> - status 413")))
      << RaportLines()[0].toStdString();
  const TFormulField* reference = EFilingReferenceField(*pit37);
  ASSERT_NE(reference, nullptr);
  EXPECT_TRUE(reference->Value().toString().isEmpty());
}

TEST_F(SendReturnsTest, TheReferenceNumberIsKeptInTheDocumentNumberAndComesBackWithTheFile) {
  ASSERT_TRUE(window->NewFunction());
  TFormulData* pit37 = Frame().Formuls()[0];
  Type(pit37, "11", QStringLiteral("Wąsowicz"));
  Type(pit37, "35", QStringLiteral("48000"));
  // The gateway's reference numbers are lower-case hexadecimal: the form
  // keeps the last one in the letters it came in.
  answer_("1", "Type=1\r\nStates=300,200\r\nIdRefs=ab12,9f0e1d2c3b4a5968778695a4b3c2d1e0\r\nzip=0");
  dialogs_->Answer(IDNO);  // sent as it is, without an office or a PESEL
  dialogs_->Answer(IDOK);
  answers.push_back({QStringLiteral(u"Numer referencyjny"), false});
  Send();

  TFormulField* reference = EFilingReferenceField(*pit37);
  ASSERT_NE(reference, nullptr);
  // The document number of the return, a position the user does not type.
  EXPECT_EQ(reference->Symbol(), QStringLiteral("600"));
  EXPECT_TRUE(reference->Hidden());
  EXPECT_EQ(reference->Value().toString(), QStringLiteral("9f0e1d2c3b4a5968778695a4b3c2d1e0"));
  // The annex is sent with its return and keeps no number of its own.
  EXPECT_EQ(EFilingReferenceField(*Frame().Formuls()[1]), nullptr);

  const QString file = InDocs(QStringLiteral("Numer referencyjny.VAXO2018NG"));
  ASSERT_TRUE(QFileInfo(file).isFile());
  Frame().menu_CloseAllDocClick();
  ASSERT_TRUE(Frame().Formuls().empty());
  window->LoadFormul(file);
  ASSERT_FALSE(Frame().Formuls().empty());
  TFormulData* reopened = Frame().Formuls()[0];
  reference = EFilingReferenceField(*reopened);
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->Value().toString(), QStringLiteral("9f0e1d2c3b4a5968778695a4b3c2d1e0"));

  // Reopened, the sent return asks before its first edit.
  TFormulField* surname = reopened->GetField_(QStringLiteral("11"), QString());
  ASSERT_NE(surname, nullptr);
  const std::size_t shown = dialogs_->ShownBoxes().size();
  dialogs_->Answer(IDNO);
  bool can = true;
  Frame().OnCanEditField(Frame(), surname, can);
  EXPECT_TRUE(can);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), shown + 1);
  EXPECT_EQ(dialogs_->ShownBoxes().back().caption, QStringLiteral("UWAGA!"));
  EXPECT_TRUE(dialogs_->ShownBoxes().back().text.contains(
      QStringLiteral("posiada numer referencyjny e-Deklaracji.")));
}

// Every message the positions of the forms carry, each once, in the order
// of the forms.
QStringList PositionMessages(const std::vector<TFormulData*>& forms) {
  QStringList out;
  const auto add = [&out](const QString& text) {
    if (!text.isEmpty() && !out.contains(text)) out << text;
  };
  for (const TFormulData* form : forms) {
    const TFormulFieldList& fields = form->FieldList();
    for (int i = 0; i < fields.Count(); ++i) {
      const TFormulField* f = fields.GetFormulField(i);
      if (f == nullptr) continue;
      if (f->Error() != fe_none) add(f->ErrorText());
      for (int e = 0; e < f->ExtErrors().Count(); ++e) add(f->ExtErrors().GetErrorText(e));
    }
  }
  return out;
}

// The menu's full check is off, as it is by default: the sending runs it
// all the same, shows what it finds and asks before a return with errors
// goes. "Tak" goes back to the errors; "Nie" sends the return as it is.
TEST_F(SendReturnsTest, TheFullCheckRunsBeforeSendingAndAReturnWithErrorsWaits) {
  ASSERT_TRUE(window->NewFunction());
  ASSERT_FALSE(Frame().CalcAllErrors());
  TFormulData* pit37 = Frame().Formuls()[0];
  // An income, and nothing of the taxpayer's identity, typed as the user
  // types while the full check is off: nothing asks for what is missing.
  TFormulField* income = pit37->GetField_(QStringLiteral("35"), QString());
  ASSERT_NE(income, nullptr);
  income->SetValue(QStringLiteral("52000"));
  Frame().FormulCalcManager1().CalcAll(income, false, Frame().CalcAllErrors(), nullptr, false,
                                       false);
  ASSERT_FALSE(
      PositionMessages(Frame().Formuls()).contains(QStringLiteral("Nie podano nazwiska.")));

  const std::size_t boxes = dialogs_->ShownBoxes().size();
  dialogs_->Answer(IDYES);
  Send();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), boxes + 1);
  const auto asked = dialogs_->ShownBoxes().back();
  EXPECT_EQ(asked.caption, QStringLiteral("UWAGA!"));
  EXPECT_EQ(asked.text, QStringLiteral("UWAGA!\n\n- W formularzu \"%1\" wykryto błędy.\n\nAby "
                                       "powrócić i naprawić błędy, naciśnij Tak.")
                            .arg(pit37->GetShortCaption(true)));
  EXPECT_EQ(asked.flags, unsigned(MB_YESNO | MB_ICONWARNING));
  // Back to the errors: nothing sent, nothing saved, and what is missing
  // stands at its positions.
  EXPECT_EQ(Received(), "");
  EXPECT_TRUE(QDir(docs).entryList({QStringLiteral("*.VAXO2018NG")}, QDir::Files).isEmpty());
  const QStringList found = PositionMessages(Frame().Formuls());
  for (const QString& missing :
       {QStringLiteral("Nie podano identyfikatora podatkowego NIP / numer PESEL."),
        QStringLiteral("Nie podano nazwiska."), QStringLiteral("Nie podano pierwszego imienia."),
        QStringLiteral("Nie podano urzędu, do którego jest adresowane zeznanie.")})
    EXPECT_TRUE(found.contains(missing)) << missing.toStdString() << "\n"
                                         << found.join(u'\n').toStdString();
  EXPECT_TRUE(Frame().ErrPanel->isVisibleTo(&Frame()));
  EXPECT_TRUE(Frame().ErrPanel->ShowingHidden());
  EXPECT_FALSE(Frame().CalcAllErrors());

  // Sent as it is: asked once more, then saved and sent.
  dialogs_->Answer(IDNO);
  dialogs_->Answer(IDOK);
  answers.push_back({QStringLiteral(u"Mimo błędów"), false});
  Send();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), boxes + 3);
  EXPECT_EQ(dialogs_->ShownBoxes()[boxes + 1].text, asked.text);
  EXPECT_NE(Received().find("p35=52000"), std::string::npos);
  EXPECT_EQ(dialogs_->UnusedAnswers(), 0u);
}

TEST(EFilingReferenceField, EveryReturnTheLibraryCanSendHasOneAndItsAnnexesNone) {
  // The returns with an e-filing template in the library, by project.
  for (const char* stem : {"PIT37_25", "PIT36_26", "P28_21", "P36L_15", "PCFC_2", "PIT16A_9B",
                           "PIT19A_8B", "PIT38_13", "PIT39_9", "PITOP_1B", "PITTP_2", "Zap3_5"}) {
    SCOPED_TRACE(stem);
    TFormulData doc;
    doc.LoadProject(generated_forms::ProjectDefinition(QString::fromLatin1(stem)), fft_QRD, 1);
    ASSERT_GT(doc.FieldList().Count(), 0);
    const TFormulField* reference = EFilingReferenceField(doc);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->Symbol(), QStringLiteral("600"));
  }
  for (const char* stem : {"PITO_23", "PITD_27", "ORZU_2B"}) {
    SCOPED_TRACE(stem);
    TFormulData doc;
    doc.LoadProject(generated_forms::ProjectDefinition(QString::fromLatin1(stem)), fft_QRD, 1);
    ASSERT_GT(doc.FieldList().Count(), 0);
    EXPECT_EQ(EFilingReferenceField(doc), nullptr);
  }
}

TEST_F(SendReturnsTest, AComponentWithoutItsInterfaceIsReportedAndNothingIsStored) {
  ASSERT_TRUE(window->NewFunction());
  TFormulData* pit37 = Frame().Formuls()[0];
  Type(pit37, "35", QStringLiteral("52000"));
  answer_("1", "Type=1\r\nStates=200\r\nIdRefs=c3\r\nzip=0");
  noInterface_(1);
  dialogs_->Answer(IDNO);  // sent as it is, without an office or a PESEL
  dialogs_->Answer(IDOK);
  answers.push_back({QStringLiteral(u"Bez modułu"), false});
  Send();
  std::vector<QString> errors;
  for (const auto& box : dialogs_->ShownBoxes())
    if (box.caption == QStringLiteral(u"Wstąpił błąd!")) {
      errors.push_back(box.text);
      EXPECT_TRUE(box.flags & MB_ICONERROR);
    }
  EXPECT_EQ(errors, std::vector<QString>({QStringLiteral(
                        u"Nie znaleziono interfejsu wysyłki do systemu E-Deklaracje.")}));
  EXPECT_TRUE(Received().empty());
  EXPECT_EQ(Status(pit37), QStringLiteral("<brak>"));
  EXPECT_TRUE(RaportLines().isEmpty());
}

QString PdfText(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(SendReturnsTest, TheReceiptOfAnAcceptedSendingPrintsToPdf) {
  ASSERT_TRUE(window->NewFunction());
  TFormulData* pit37 = Frame().Formuls()[0];
  Type(pit37, "35", QStringLiteral("52000"));
  answer_("1", "Type=1\r\nStates=200\r\nIdRefs=0f1e2d3c4b5a69788796a5b4c3d2e1f0\r\nzip=0");
  receipt_(
      "<Deklaracja><Naglowek><Rok>2018</Rok></Naglowek><Podmiot1 rola=\"Podatnik\">"
      "<etd:OsobaFizyczna xmlns:etd=\"urn:etd\"><etd:ImiePierwsze>ŁUKASZ</etd:ImiePierwsze>"
      "<etd:Nazwisko>ŹREBIEC</etd:Nazwisko></etd:OsobaFizyczna></Podmiot1></Deklaracja>",
      "<Potwierdzenie><NazwaPodmiotuPrzyjmujacego>Ministerstwo Finansów"
      "</NazwaPodmiotuPrzyjmujacego><NumerReferencyjny>0f1e2d3c4b5a69788796a5b4c3d2e1f0"
      "</NumerReferencyjny><KodFormularza>PIT-37</KodFormularza></Potwierdzenie>");
  dialogs_->Answer(IDNO);  // sent as it is, without an office or a PESEL
  dialogs_->Answer(IDOK);
  answers.push_back({QStringLiteral("Z potwierdzeniem"), false});
  // The receipt forms are printed from their generated print definitions.
  SetPrintDefinitionsDir(generated_forms::FormsDir().path());
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const QString pdf = out.filePath(QStringLiteral("upo.pdf"));
  QString title;
  dialogs_->AnswerDialog([&](QDialog& dialog) {
    auto& w = dynamic_cast<TFormPrintWindow&>(dialog);
    title = w.PrintTitle();
    dialogs_->AnswerDialog([&](QDialog& d) {
      dynamic_cast<QFileDialog&>(d).selectFile(pdf);
      return int(QDialog::Accepted);
    });
    w.Frame().m_CreatePDF->trigger();
    return int(QDialog::Accepted);
  });
  Send();
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
  EXPECT_EQ(title, QStringLiteral(u"Urzędowe poświadczenie odbioru dokumentu elektronicznego"));
  ASSERT_TRUE(QFileInfo(pdf).isFile());
  const QString text = PdfText(pdf);
  for (const QString& word :
       {QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0"),
        QStringLiteral(u"Ministerstwo Finansów"), QStringLiteral(u"ŁUKASZ ŹREBIEC"),
        QStringLiteral("PIT-37"), QStringLiteral("2018")})
    EXPECT_TRUE(text.contains(word)) << word.toStdString() << "\n" << text.toStdString();

  // A refused sending prints nothing, whatever its receipt holds.
  answer_("1", "Type=1\r\nStates=200,401\r\nIdRefs=0f1e,\r\nzip=0");
  dialogs_->Answer(IDNO);
  Send();
  EXPECT_EQ(dialogs_->ShownDialogs().size(), 2u);
}

// A receipt whose XML declares a document type is not read; the sending was
// accepted all the same, and the user is told why no receipt comes.
TEST_F(SendReturnsTest, AReceiptThatCannotBeReadIsReportedAndTheStatusKept) {
  ASSERT_TRUE(window->NewFunction());
  TFormulData* pit37 = Frame().Formuls()[0];
  Type(pit37, "35", QStringLiteral("52000"));
  const char* accepted = "Type=1\r\nStates=200\r\nIdRefs=9a8b7c\r\nzip=0";
  answer_("1", accepted);
  receipt_("<Deklaracja><Naglowek><Rok>2018</Rok></Naglowek></Deklaracja>",
           "<!DOCTYPE Potwierdzenie [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
           "<Potwierdzenie><NumerReferencyjny>&x;</NumerReferencyjny></Potwierdzenie>");
  dialogs_->Answer(IDNO);  // sent as it is, without an office or a PESEL
  dialogs_->Answer(IDOK);
  answers.push_back({QStringLiteral("Bez potwierdzenia"), false});
  const std::size_t boxes = dialogs_->ShownBoxes().size();
  Send();
  EXPECT_EQ(Status(pit37), QString::fromLatin1(accepted));
  EXPECT_TRUE(dialogs_->ShownDialogs().empty());
  ASSERT_EQ(dialogs_->ShownBoxes().size(), boxes + 3);
  EXPECT_TRUE(dialogs_->ShownBoxes().back().text.startsWith(
      QStringLiteral("Nie udało się odczytać urzędowego poświadczenia odbioru (UPO)")))
      << dialogs_->ShownBoxes().back().text.toStdString();
}

TEST_F(SendReturnsTest, LastYearsIncomeIsChosenFromAReturnOfLastYearsProgram) {
  SetLastYearLibraryDir(last_year_files::Bin());
  const QString folder = dir_.filePath(QStringLiteral("Vaxo2017")) + u'/';
  ASSERT_TRUE(QDir().mkpath(folder));
  std::vector<last_year_files::TForm> forms = last_year_files::JointPit37WithPitO();
  forms[0].values.push_back({last_year_files::Pit37("Podatnik.PIT36PIT37_RazemPrzych.Kwota"),
                             QStringLiteral("52000.50")});
  last_year_files::Save2017(folder + QStringLiteral(u"Żółtowscy.VAXO2017NG"), forms);
  ASSERT_TRUE(window->NewFunction());
  askIncome_(1);
  answer_("1", "Type=1\r\nStates=200\r\nIdRefs=x1\r\nzip=0");
  dialogs_->Answer(IDNO);  // sent as it is, without a name or a PESEL
  dialogs_->Answer(IDOK);
  answers.push_back({QStringLiteral("Z kwotą"), false});
  const auto chooseTheFile = [&] {
    dialogs_->AnswerDialog([&](QDialog& d) {
      auto& w = dynamic_cast<TForm_WyborFormularza&>(d);
      EXPECT_EQ(w.FRok, 2017);
      w.SetMainDir(folder);
      w.SelectPodatByIdPodat(QStringLiteral(u"44051401458_Żółtowski_Łukasz"));
      EXPECT_EQ(w.lb_Files->count(), 1);
      w.lb_Files->setCurrentRow(0);
      w.b_OK->click();
      return w.result();
    });
  };
  QString page;
  chooseTheFile();
  dialogs_->AnswerDialog([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral(u"Wybór kwoty przychodu z poprzedniego roku"));
    auto* html = d.findChild<TForm_HTML*>();
    EXPECT_NE(html, nullptr);
    if (html == nullptr) return int(QDialog::Rejected);
    page = html->HTMLViewer1()->toPlainText();
    // The library is bound only while the file is read.
    EXPECT_FALSE(last_year_files::LastYearLibraryHeld());
    EXPECT_TRUE(html->HotSpotClick(QStringLiteral("cmd:KwotaPrzychodu?52000.50")));
    return d.result();
  });
  Send();
  std::int32_t asked = 0;
  std::int64_t kwota = 0;
  income_(&asked, &kwota);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(kwota, 520005000);  // 52 000,50 zł
  EXPECT_TRUE(page.contains(QStringLiteral(u"PIT-37 wspólny"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral(u"44051401458 Łukasz Żółtowski"))) << page.toStdString();
  EXPECT_FALSE(last_year_files::LastYearLibraryHeld());
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);

  // The page closed without a choice: no amount for the component.
  chooseTheFile();
  dialogs_->AnswerDialog([](QDialog&) { return int(QDialog::Rejected); });
  dialogs_->Answer(IDNO);
  Send();
  income_(&asked, &kwota);
  EXPECT_EQ(asked, 1);
  // No file chosen: not asked any further.
  dialogs_->Answer(IDNO);
  Send();
  income_(&asked, &kwota);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(last_year_files::LastYearLibraryHeld());
}

}  // namespace
}  // namespace app::main_window_test
