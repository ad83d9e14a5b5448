#pragma once
// The program as its start-up brings it up, over the generated projects and
// print definitions, with a documents folder in a scratch folder and
// scripted dialogs: the user types into the boxes of its window and prints.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "../document/formul_window_fixture.h"
#include "app/document/utils/form_folders.h"
#include "app/framework/ini/ini_register.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/system/shell.h"
#include "app/modules/forms/generated_sub_fields.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/print/print_module_binding.h"
#include "app/windows/main/new_return.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/program_main.h"
#include "app/windows/startup/main_form_formul.h"
#include "support/generated_form_files.h"

namespace app::main_window_test {

class TProgramRunTest : public controls_test::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    displayName = QGuiApplication::applicationDisplayName();
    docs = dir_.filePath(QStringLiteral("docs"));
    ASSERT_TRUE(QDir().mkpath(docs));
    GetApliParams()->SetValues(QStringLiteral("UserFolders"), QStringLiteral("DocumentsDir_def"),
                               docs + u'/');
    ClearFormFolders();
    // No program is ever launched from here (a PDF viewer, a browser).
    previousShell = SetShellService(std::make_unique<TScriptedShellService>());
    // The program's own print module, with the generated print definitions
    // in place of those the program embeds.
    SetPrintModuleEntry(nullptr);
    SetPrintDefinitionsDir(generated_forms::FormsDir().path());
  }
  void TearDown() override {
    if (owner) Quit();
    FreeFormWindows();
    ReleasePrintModule();
    SetPrintDefinitionsDir(QString());
    SetShellService(std::move(previousShell));
    SetNewReturnWizard(nullptr);
    FormWindowClass() = [] { return std::make_unique<TForm_FormWindow>(); };
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    TPolaFormulVaxoCalc::SetResourceModule(nullptr);
    ClearFormFolders();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    QGuiApplication::setApplicationDisplayName(displayName);
    ControlsTest::TearDown();
  }

  // The program's start: its modules as its main starts them, then the
  // hidden owner that opens the main window. The test program has no
  // embedded resources; the generated files stand in for them.
  TForm_PITWindow* Start(const QStringList& args = {}) {
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    if (!StartProgramModules(QString::fromStdString(vaxo::testpaths::BinDir()))) return nullptr;
    started = true;
    TPolaFormulVaxoCalc::SetResourceModule(&formul_window_test::FindGenerated);
    RegisterGeneratedSubFields(&formul_window_test::FindGenerated);
    const TFormWindowClass programs = FormWindowClass();
    FormWindowClass() = [programs] {
      std::unique_ptr<TForm_FormWindow> w = programs();
      w->FormulWindowFrame->SetProjectResources(&formul_window_test::FindProject);
      return w;
    };
    owner = std::make_unique<TForm_MainFormFormul>();
    owner->FormCreate(args);
    for (int i = 0; i < 3; ++i)
      QCoreApplication::sendPostedEvents(nullptr, TWindowMessageEvent::EventType());
    const auto& windows = TForm_FormWindow::WindowBases();
    return windows.empty() ? nullptr : qobject_cast<TForm_PITWindow*>(windows.back());
  }
  // "Koniec", and what the program does once its loop has ended.
  void Quit() {
    if (!TForm_FormWindow::WindowBases().empty()) {
      QSignalSpy ends(owner.get(), &TForm_MainFormFormul::ProgramEnds);
      TForm_FormWindow* w = TForm_FormWindow::WindowBases().back();
      QAction* exit = w->FormulWindowFrame->MenuItem(QStringLiteral("Koniec"));
      EXPECT_NE(exit, nullptr);
      if (exit != nullptr) exit->trigger();
      // A closed window goes when the loop next runs.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(ends.count(), 1);
    }
    owner.reset();
    FreeFormWindows();
    PlikiIni().CloseAll();
    FinalizeUtilityUnit();
    if (started) EndProgramModules();
    started = false;
  }

  static TFrame_FormulWindow& Frame(TForm_PITWindow* w) { return *w->FormulWindowFrame; }
  static void Drive(TForm_PITWindow* w) {
    QCoreApplication::sendPostedEvents(w->FormulWindowFrame, TWindowMessageEvent::EventType());
  }
  static TFormulData* BySymbol(TForm_PITWindow* w, const char* symbol) {
    for (TFormulData* d : Frame(w).Formuls())
      if (d->ProjectSymbol() == QLatin1String(symbol)) return d;
    return nullptr;
  }
  static TFormulField* Field(TFormulData* d, const char* s) {
    return d->GetField_(QString::fromLatin1(s), QString());
  }
  static Currency Value(TFormulData* d, const char* s) {
    TFormulField* f = Field(d, s);
    EXPECT_NE(f, nullptr) << s;
    return f != nullptr ? f->AsCurrency() : -1;
  }
  static QString Text(TFormulData* d, const char* s) {
    TFormulField* f = Field(d, s);
    EXPECT_NE(f, nullptr) << s;
    return f != nullptr ? f->ValueText() : QString();
  }

  // The user opens a box of the window, types and leaves it with Tab.
  void TypeIn(TForm_PITWindow* w, TFormulData* d, const char* s, const QString& text) {
    TFrame_FormulWindow& frame = Frame(w);
    ASSERT_TRUE(frame.GoFormulWindow(d));
    Drive(w);
    TFormulEditManager* m = frame.FormulEditManager();
    ASSERT_NE(m, nullptr);
    m->EditToField(QString::fromLatin1(s), QString(), true);
    ASSERT_NE(m->Editor(), nullptr) << s;
    ASSERT_EQ(m->EditField()->Symbol(), QString::fromLatin1(s));
    controls_test::TypeText(m->Editor()->memo(), text);
    QTest::keyClick(m->Editor()->memo(), Qt::Key_Tab);
    Drive(w);
  }
  // The user opens a box made of parts and types into one of them.
  void TypeInPart(TForm_PITWindow* w, TFormulData* d, const char* s, const char* part,
                  const QString& text) {
    TFrame_FormulWindow& frame = Frame(w);
    ASSERT_TRUE(frame.GoFormulWindow(d));
    Drive(w);
    TFormulEditManager* m = frame.FormulEditManager();
    ASSERT_NE(m, nullptr);
    m->EditToField(QString::fromLatin1(s), QString(), true);
    ASSERT_NE(m->Editor(), nullptr) << s;
    auto* editor = qobject_cast<TFrame_FormulFieldFormFMX*>(m->Editor()->Control());
    ASSERT_NE(editor, nullptr) << s;
    auto* box =
        editor->Area()->findChild<QLineEdit*>(QStringLiteral("S_") + QString::fromLatin1(part));
    ASSERT_NE(box, nullptr) << part;
    box->setFocus(Qt::MouseFocusReason);
    controls_test::TypeText(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    Drive(w);
    if (m->Editor() != nullptr) {
      ASSERT_TRUE(m->StopEdit());
    }
    Drive(w);
  }

  // The rows of the error panel of the window's current form.
  static QStringList PanelRows(TForm_PITWindow* w) {
    TFrame_FormulWindow& frame = Frame(w);
    frame.ErrPanel->UpdateTimerTick();
    Drive(w);
    QStringList rows;
    QListWidget* list = frame.ErrPanel->ErrListBox();
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
  }

  // The message of the window's error panel is where the user sees it:
  // the panel shown with a height, the row inside the list's visible part.
  static void ExpectRowOnScreen(TForm_PITWindow* w, const QString& text) {
    TFrame_FormulWindow& frame = Frame(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QListWidget* list = frame.ErrPanel->ErrListBox();
    int row = -1;
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->text().contains(text)) row = i;
    ASSERT_GE(row, 0) << text.toStdString();
    list->scrollToItem(list->item(row));
    EXPECT_TRUE(frame.ErrPanel->isVisible());
    EXPECT_GT(frame.ErrPanel->height(), 0);
    EXPECT_GT(list->viewport()->height(), 0);
    const QRect shown = list->viewport()->visibleRegion().boundingRect();
    EXPECT_TRUE(shown.intersects(list->visualItemRect(list->item(row))))
        << "row " << row << " outside the visible part of the list";
  }

  QString displayName;
  QString docs;
  std::unique_ptr<TShellService> previousShell;
  std::unique_ptr<TForm_MainFormFormul> owner;
  bool started = false;
};

// The text of a PDF file as pdftotext lays it out.
inline QString PdfText(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Digits that stand apart in the text (not a part of a longer number),
// blanks between groups of thousands left out.
inline bool HasAmount(const QString& text, const QString& amount) {
  QString compact = text;
  static const QRegularExpression groups(QStringLiteral("(\\d)[ \\x{00A0}](?=\\d{3}\\b)"));
  compact.replace(groups, QStringLiteral("\\1"));
  const QRegularExpression whole(QStringLiteral("(?<![\\d,])") +
                                 QRegularExpression::escape(amount) +
                                 QStringLiteral("(?!\\d|,\\d)"));
  return whole.match(compact).hasMatch();
}

}  // namespace app::main_window_test
