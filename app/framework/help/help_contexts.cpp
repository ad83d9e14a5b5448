#include "app/framework/help/help_contexts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QUrl>
#include <QWidget>

#include "app/framework/help/help_service.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/dialogs/window_routines.h"
#include "app/framework/util/resources/lifetime.h"

namespace app {

namespace {

struct TNamedContext {
  const char* name;
  int context;
};

const TNamedContext kPrintTable[] = {
    {"M_PRINT", 1004},   {"M_PRINTERSELECT", 1037}, {"M_ADJUST", 1027}, {"M_SCALE", 1038},
    {"M_ARRANGE", 1029}, {"M_PAGEPOS", 1035},       {"M_ROTATE", 1034},
};

const TNamedContext kMainTable[] = {
    {"MENU_NEW", 1000},
    {"MENU_OPEN", 1001},
    {"MENU_ADD", 1002},
    {"MENU_SAVE", 1003},
    {"MENU_SAVEAS", 1003},
    {"MENU_PRINT", 1004},
    {"MENU_EXPORT", 1008},
    {"MENU_EXPORTPDF", 1009},
    {"MENU_EXPORTEMF", 1010},
    {"MENU_EXPORTCLIPBOARD", 1011},
    {"MENU_IMPORT", 1044},
    {"MENU_IMPFORMULORVEX", 1013},
    {"M_IMPORTVAXOLDQ", 1046},
    {"M_IMPORTMOSAIK", 1047},
    {"MENU_APLIPARAMS", 1014},
    {"MENU_GOTOFIELD", 1006},
    {"MENU_STOPEDIT", 1015},
    {"MENU_SETNOCALC", 1016},
    {"MENU_OPENADDER", 1017},
    {"MENU_CALCDOC", 1007},
    {"MENU_CALENDAR", 1018},
    {"MENU_SCRIPTEDIT", 1039},
    {"M_INFOERR", 1007},
    {"M_HIDDENERR", 1007},
    {"M_SCALE", 1019},
    {"M_GOTOPAGE", 1040},
    {"MENU_IMPORTCLIPBOARD", 1012},
};

const TNamedContext kDocumentFrame[] = {
    {"btn_New", 1000},   {"btn_Open", 1001},      {"btn_Add", 1002},  {"btn_Save", 1003},
    {"btn_Print", 1004}, {"l_Pages", 1005},       {"l_Fields", 1006}, {"l_Scale", 1019},
    {"ErrPanel", 1007},  {"FormulWindow1", 1039},
};

const TNamedContext kOptionsPages[] = {
    {"TFrame_DictParams", 1022},  {"TFrame_FoldersParams", 1023},   {"TFrame_GraphParams", 1024},
    {"TFrame_ScaleParams", 1025}, {"TFrame_UniversalParams", 1026}, {"TFrame_DocParams", 1042},
};

const TNamedContext kPrintToolBars[] = {
    {"tb_Adjust", 1027},  {"tb_Apply", 1028},  {"tb_Arrange", 1029}, {"tb_Corrects", 1030},
    {"tb_Layers", 1031},  {"tb_minmax", 1032}, {"tb_Page", 1033},    {"tb_PageAngle", 1034},
    {"tb_PagePos", 1035}, {"tb_Pages", 1020},  {"tb_Print", 1037},   {"tb_Scale", 1038},
};

// Windows whose only context is their own, tested after the others in
// this order.
const TNamedContext kWindows[] = {
    {"TForm_SelectPages", 1020}, {"TForm_AdderGrid", 1017},     {"TForm_ExportEMF", 1010},
    {"TForm_ExportPDF", 1009},   {"TForm_Import2017LDQ", 1046}, {"TForm_ImportMOSAIK", 1047},
    {"TForm_Import2017", 1013},
};

// The class name without its namespace.
QString PlainClassName(const QMetaObject* meta) {
  QString name = QString::fromLatin1(meta->className());
  const qsizetype colon = name.lastIndexOf(QLatin1String("::"));
  return colon < 0 ? name : name.mid(colon + 2);
}

// The object is of the class or of one derived from it.
bool IsOfClass(const QObject* object, const char* className) {
  for (const QMetaObject* m = object->metaObject(); m != nullptr; m = m->superClass())
    if (PlainClassName(m) == QLatin1String(className)) return true;
  return false;
}

void SetByName(QWidget* window, const char* name, int context) {
  for (QObject* o : window->findChildren<QObject*>(QString::fromLatin1(name)))
    SetHelpContext(o, context);
}

void ApplyTable(QAction* item, const TNamedContext* table, std::size_t size) {
  const QString name = item->objectName().toUpper();
  for (std::size_t i = 0; i < size; ++i)
    if (name == QLatin1String(table[i].name)) SetHelpContext(item, table[i].context);
}

QString& FixedHelpFile() {
  static QString name;
  return name;
}

QString& ProgramFileOverride() {
  static QString path;
  return path;
}

// The program file's path without its extension.
QString ProgramStem() {
  const QFileInfo program(HelpProgramFile());
  return program.dir().filePath(program.completeBaseName());
}

bool FileExists(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.isReadable();
}

}  // namespace

int HelpContext(const QObject* object) {
  return object != nullptr ? object->property(kHelpContextProperty).toInt() : 0;
}

void SetHelpContext(QObject* object, int context) {
  if (object != nullptr) object->setProperty(kHelpContextProperty, context);
}

int HelpContextAt(const QWidget* control) {
  for (const QWidget* w = control; w != nullptr; w = w->parentWidget())
    if (const int c = HelpContext(w); c > 0) return c;
  return 0;
}

THelpMan::THelpMan(QObject* AOwner) : QObject(AOwner) { AddAppMessageHandler(this); }

THelpMan::~THelpMan() { RemoveAppMessageHandler(this); }

bool THelpMan::WasActivated(const QWidget* window) const {
  for (const QPointer<QWidget>& w : ListaAktywowanych)
    if (w == window) return true;
  return false;
}

void THelpMan::ActiveFormChange(QWidget* window) {
  if (window == nullptr || WasActivated(window)) return;
  ListaAktywowanych.emplace_back(window);
  Apply(window);
}

void THelpMan::Apply(QWidget* window) {
  if (IsOfClass(window, "Tform_New2018")) {
    SetHelpContext(window, 1000);
    SetByName(window, "p_LDQ", 1043);
    return;
  }
  if (IsOfClass(window, "TForm_PITWindow")) {
    SetHelpContext(window, 1000);
    for (const TNamedContext& c : kDocumentFrame) SetByName(window, c.name, c.context);
    for (QWidget* menu : window->findChildren<QWidget*>(QStringLiteral("MainMenu1"))) {
      AssignMenuContexts(menu, QStringLiteral("Drukuj"));
      AssignMenuContexts(menu, QStringLiteral("Okno"));
    }
    return;
  }
  if (IsOfClass(window, "TForm_SelectPages")) {
    SetHelpContext(window, 1020);
    return;
  }
  if (IsOfClass(window, "TForm_ApliParams")) {
    for (QWidget* page : window->findChildren<QWidget*>()) {
      for (const TNamedContext& c : kOptionsPages)
        if (IsOfClass(page, c.name)) SetHelpContext(page, c.context);
      if (IsOfClass(page, "TFrame_DocParams")) {
        SetByName(page, "c_UpperCaseDef", 1041);
        SetByName(page, "c_UpperCaseDoc", 1041);
      }
    }
    return;
  }
  if (IsOfClass(window, "TForm_FormulPrint")) {
    for (const TNamedContext& c : kPrintToolBars) SetByName(window, c.name, c.context);
    return;
  }
  for (const TNamedContext& c : kWindows)
    if (IsOfClass(window, c.name)) {
      SetHelpContext(window, c.context);
      return;
    }
}

void THelpMan::AssignMenuContexts(QWidget* menu, const QString& TableName) {
  if (menu == nullptr) return;
  for (QAction* item : menu->actions()) {
    if (TableName == QLatin1String("Okno"))
      ApplyTable(item, kMainTable, std::size(kMainTable));
    else
      ApplyTable(item, kPrintTable, std::size(kPrintTable));
    if (QMenu* sub = item->menu()) AssignMenuContexts(sub, TableName);
  }
}

bool THelpMan::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    if (w->isWindow()) ActiveFormChange(w);
  } else if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
             static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
             static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
    auto* w = static_cast<QWidget*>(watched);
    if (const int context = HelpContextAt(w); context > 0) {
      HelpService().ShowContext(w->window(), context);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

THelpMan* GetHelpMan() {
  static QPointer<THelpMan> man;
  if (man == nullptr) {
    man = new THelpMan;
    AddToFreeList(man);
  }
  return man;
}

QString HelpProgramFile() {
  return ProgramFileOverride().isEmpty() ? QCoreApplication::applicationFilePath()
                                         : ProgramFileOverride();
}

void SetHelpProgramFile(const QString& path) { ProgramFileOverride() = path; }

void ResetHelpFileName() { FixedHelpFile().clear(); }

bool ShowHelpFile(bool UseHtmlHelp, QWidget* Window, bool Silent) {
  if (FixedHelpFile().isEmpty())
    FixedHelpFile() =
        ProgramStem() + (UseHtmlHelp ? QStringLiteral(".chm") : QStringLiteral(".hlp"));
  const QString file = FixedHelpFile();
  if (FileExists(file)) return HelpService().OpenHelpFile(QUrl::fromLocalFile(file));
  if (!Silent)
    DialogService().MessageBox(Window,
                               QStringLiteral("Nie odnalazłem pliku \"") + file +
                                   QStringLiteral("\", który zawiera tekst pomocy !"),
                               QStringLiteral("Uwaga !"), MB_OK | MB_ICONERROR);
  return false;
}

bool ShowUpdateHistory(QWidget* Window) {
  const QString stem = ProgramStem();
  const QString archive = stem + QStringLiteral("hist.hta");
  const QString page = stem + QStringLiteral("hist.htm");
  if (FileExists(archive)) {
    HelpService().ShowHTMLHelp(
        Window, archive,
        QFileInfo(HelpProgramFile()).completeBaseName() + QStringLiteral("hist.htm"));
    return true;
  }
  if (FileExists(page)) {
    HelpService().ShowHTMLHelp(Window, page, QString());
    return true;
  }
  DialogService().MessageBox(Window, QStringLiteral("Nie ma dostępnej historii aktualizacji."),
                             QStringLiteral("Informacja"), MB_OK | MB_ICONINFORMATION);
  return false;
}

}  // namespace app
