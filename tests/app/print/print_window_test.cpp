// The print window of the print module: its caption with the client's
// title, the default action carried to the frame (an unknown one leaves
// it), and the frame's stored texts passed to the client's events with
// their kinds, a refused delete being an error. Then the windows of
// version 1.1 and later in this process, where modal windows are scripted:
// the kept placement as text, a modal window closed and freed, a second
// one made anew, a document chosen before the window exists.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/encodings.h"
#include "app/framework/windows/screen_fit.h"
#include "app/layout/print/print_profiles.h"
#include "app/print/form_print_window.h"
#include "app/print/own_print_module.h"
#include "app/print/own_print_module_ver1_1.h"

namespace app {
namespace print_window_test {

const char kOne[] =
    "<root><FDEF SYMBOL=\"a\" VERSION=\"1\"><GRAPH><PD ID=\"1\"><R>0,0,21000,29700</R>"
    "<ML ID=\"10\"><R>2000,3000,12000,3800</R><MXL>1</MXL></ML></PD>"
    "<FIELDSDEF><SF ID=\"100\"><S>P_1</S><GID>10</GID></SF></FIELDSDEF></GRAPH></FDEF></root>";

class TStoreFeedBack : public vaxo::TInterfacedObject<IFeedBack> {
 public:
  bool LoadData(TOleVariant& id, TOleEnum type, TOleVariant& data) override {
    calls.push_back("load " + std::get<std::string>(id) + " " + std::to_string(type));
    data = {};
    auto it = store.find({std::get<std::string>(id), type});
    if (it != store.end()) data = it->second;
    return true;
  }
  bool SaveData(TOleVariant& id, TOleEnum type, TOleVariant& data) override {
    calls.push_back("save " + std::get<std::string>(id) + " " + std::to_string(type));
    store[{std::get<std::string>(id), type}] = data;
    return true;
  }
  vaxo::HResult DeleteData(const TOleVariant& id, TOleEnum type) override {
    calls.push_back("delete " + std::get<std::string>(id) + " " + std::to_string(type));
    if (refuseDelete) return E_FAIL;
    store.erase({std::get<std::string>(id), type});
    return vaxo::S_OK;
  }
  vaxo::HResult RegisterFormDefinition(IMain_ver1_1*, const TOleVariant&) override {
    return vaxo::S_OK;
  }
  std::map<std::pair<std::string, TOleEnum>, TOleVariant> store;
  std::vector<std::string> calls;
  bool refuseDelete = false;
};

// "Wykonaj" with its menu, "Akceptuj" and "Zamknij" lie whole inside the
// window, outside any scrolled part of it.
void ExpectCommandsInView(TFormPrintWindow& w) {
  TPlexo2VCLCustomPrinterFrame& frame = w.Frame();
  for (QAbstractButton* command : {static_cast<QAbstractButton*>(frame.b_Print),
                                   static_cast<QAbstractButton*>(frame.b_PrintMenu),
                                   static_cast<QAbstractButton*>(frame.b_Apply),
                                   static_cast<QAbstractButton*>(frame.b_Cancel)}) {
    ASSERT_NE(command, nullptr);
    const QString caption = command->text();
    EXPECT_TRUE(command->isVisible()) << caption.toStdString();
    const QRect at(command->mapTo(&w, QPoint(0, 0)), command->size());
    EXPECT_TRUE(w.rect().contains(at))
        << caption.toStdString() << " at " << at.y() << " in " << w.height();
    for (QWidget* up = command->parentWidget(); up != nullptr && up != &w; up = up->parentWidget())
      EXPECT_EQ(qobject_cast<QScrollArea*>(up), nullptr) << caption.toStdString();
    EXPECT_EQ(command->visibleRegion().boundingRect(), command->rect()) << caption.toStdString();
  }
}

class PrintWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events = vaxo::MakeInterfaced<TStoreFeedBack>();
    IMain_ver1_0* raw = nullptr;
    FormOrvexMainInterface(events.get(), &raw);
    main = vaxo::IPtr<IMain_ver1_0>::Adopt(raw);
    ASSERT_TRUE(main);
    main->RegisterFormsDefinitionsFromData(kOne);
    set = main->NewSetForms();
    ASSERT_TRUE(set);
    form = set->NewForm("a");
    ASSERT_TRUE(form);
    window = set->NewPrintWindow();
    ASSERT_TRUE(window);
  }
  void TearDown() override {
    window.reset();
    form.reset();
    set.reset();
    main.reset();
  }
  TFormPrintWindow& Window() {
    return *reinterpret_cast<TFormPrintWindow*>(window->WindowHandle());
  }

  TScopedScriptedDialogs dialogs;
  vaxo::IPtr<TStoreFeedBack> events;
  vaxo::IPtr<IMain_ver1_0> main;
  vaxo::IPtr<ISetForms_ver1_0> set;
  vaxo::IPtr<IForm_ver1_0> form;
  vaxo::IPtr<IPrintWindow_ver1_0> window;
};

TEST_F(PrintWindowTest, TheTitleGivenBeforeTheWindowIsMadeJoinsTheDesignedCaption) {
  ASSERT_EQ(window->Set_PrintTitle(std::string("Zeznanie PIT-37")), vaxo::S_OK);
  TFormPrintWindow& w = Window();
  EXPECT_EQ(w.windowTitle(), "Drukowanie, tworzenie PDF, wysyłanie e-mail: Zeznanie PIT-37");
  EXPECT_EQ(w.PrintTitle(), "Zeznanie PIT-37");
  EXPECT_EQ(w.Frame().PrintTitle(), "Zeznanie PIT-37");
  // Written while the window exists.
  ASSERT_EQ(window->Set_PrintTitle(std::string("Druga")), vaxo::S_OK);
  EXPECT_EQ(w.windowTitle(), "Drukowanie, tworzenie PDF, wysyłanie e-mail: Druga");
  std::string title;
  window->Get_PrintTitle(title);
  EXPECT_EQ(title, "Druga");
  EXPECT_GE(w.Frame().minimumWidth(), 695);
  EXPECT_GE(w.Frame().minimumHeight(), 538);
}

// Every caption of the window is whole at the system's font: no label,
// box or button is narrower or lower than its text needs ("Orientacja
// wydruku:", "Strony do druku:", "korekta wielkości ->" were cut). The
// column of controls scrolls instead, so the window keeps its designed
// minimum and every control can be reached, also in the smallest window.
TEST_F(PrintWindowTest, EveryCaptionIsWholeAndEveryControlReachable) {
  TFormPrintWindow& w = Window();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const auto cutCaptions = [&w] {
    QStringList cut;
    const auto check = [&](QWidget* c, const QString& text) {
      if (!c->isVisibleTo(&w) || text.isEmpty()) return;
      const QSize need = c->sizeHint();
      if (c->width() < need.width() || c->height() < need.height())
        cut << QStringLiteral("%1 %2x%3 < %4x%5")
                   .arg(text)
                   .arg(c->width())
                   .arg(c->height())
                   .arg(need.width())
                   .arg(need.height());
    };
    for (QLabel* l : w.findChildren<QLabel*>())
      if (!l->wordWrap()) check(l, l->text());
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) check(b, b->text());
    return cut;
  };
  QStringList cut = cutCaptions();
  EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
  EXPECT_EQ(w.Frame().minimumWidth(), 695);
  EXPECT_EQ(w.Frame().minimumHeight(), 538);

  // Made as small as it may be, the captions stay whole, the last control
  // of the column is brought into view by scrolling it, and the commands
  // stand in the window without any scrolling.
  w.resize(w.minimumSizeHint());
  QCoreApplication::processEvents();
  cut = cutCaptions();
  EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
  auto* column = w.findChild<QScrollArea*>();
  ASSERT_NE(column, nullptr);
  QAbstractButton* last = nullptr;
  for (QAbstractButton* b : column->widget()->findChildren<QAbstractButton*>())
    if (b->text() == QStringLiteral("Sortuj")) last = b;
  ASSERT_NE(last, nullptr);
  column->ensureWidgetVisible(last);
  const QRect shown = QRect(last->mapTo(column->viewport(), QPoint(0, 0)), last->size());
  EXPECT_TRUE(column->viewport()->rect().contains(shown))
      << shown.x() << "," << shown.y() << " in " << column->viewport()->width() << "x"
      << column->viewport()->height();
  ExpectCommandsInView(w);
}

// At a screen lower than the window's controls (1280x800 held a 918x800
// window whose buttons lay below the screen's edge) the window is fitted
// to the screen and its commands show without scrolling; the wheel over a
// box of the column scrolls the column, it does not choose in the box.
TEST_F(PrintWindowTest, OnALowScreenTheWindowFitsAndItsCommandsShow) {
  QObject* fit = InstallScreenFit(*qApp);
  TFormPrintWindow& w = Window();
  const QRect area = w.screen()->availableGeometry();
  w.resize(w.width(), area.height() + 300);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QCoreApplication::processEvents();
  EXPECT_TRUE(area.contains(w.frameGeometry()))
      << w.frameGeometry().width() << "x" << w.frameGeometry().height() << " on " << area.width()
      << "x" << area.height();
  ExpectCommandsInView(w);

  auto* column = w.findChild<QScrollArea*>();
  ASSERT_NE(column, nullptr);
  w.resize(w.minimumSize());
  QCoreApplication::processEvents();
  for (QComboBox* box : column->widget()->findChildren<QComboBox*>()) {
    if (!box->isVisibleTo(&w) || box->count() < 2) continue;
    SCOPED_TRACE(box->objectName().toStdString() + " " + box->currentText().toStdString());
    const int chosen = box->currentIndex();
    int activated = 0;
    const auto counted =
        QObject::connect(box, &QComboBox::activated, box, [&activated] { ++activated; });
    const QPoint at = box->rect().center();
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    QObject::disconnect(counted);
    EXPECT_EQ(box->currentIndex(), chosen);
    EXPECT_EQ(activated, 0);
  }
  w.hide();
  delete fit;
}

TEST_F(PrintWindowTest, AnUnknownDefaultActionLeavesTheFramesAction) {
  ASSERT_EQ(window->Set_DefaultAction(dpa_CreatePDF), vaxo::S_OK);
  TFormPrintWindow& w = Window();
  EXPECT_EQ(w.Frame().DefaultPrintAction(), dpa_CreatePDF);
  ASSERT_EQ(window->Set_DefaultAction(7), vaxo::S_OK);
  EXPECT_EQ(w.Frame().DefaultPrintAction(), dpa_CreatePDF);
  TOleEnum value = 0;
  window->Get_DefaultAction(value);
  EXPECT_EQ(value, 7) << "the object keeps what the client wrote";
  ASSERT_EQ(window->Set_DefaultAction(dpa_CreatePDFAndEmail), vaxo::S_OK);
  EXPECT_EQ(w.Frame().DefaultPrintAction(), dpa_CreatePDFAndEmail);
  // Until a print or PDF run starts the window reads as cancelled.
  EXPECT_TRUE(w.IsCancel());
}

TEST_F(PrintWindowTest, StoredTextsReachTheClientWithTheirKinds) {
  TFormPrintWindow& w = Window();
  events->calls.clear();
  QByteArray data("414243");
  w.DataTransfer(QStringLiteral("ProfileList"), data, dtt_PrinterProfile, dta_Save);
  data = "31";
  w.DataTransfer(QStringLiteral("PrintWindow"), data, dtt_WindowParam, dta_Save);
  QByteArray back;
  w.DataTransfer(QStringLiteral("ProfileList"), back, dtt_PrinterProfile, dta_Load);
  EXPECT_EQ(back, "414243");
  w.DataTransfer(QStringLiteral("PrintWindow"), back, dtt_WindowParam, dta_Load);
  EXPECT_EQ(back, "31");
  // A kind the client does not know goes as the first kind.
  data = "FF";
  w.DataTransfer(QStringLiteral("X"), data, static_cast<TDataTransferType>(9), dta_Save);
  w.DataTransfer(QStringLiteral("PrintWindow"), back, dtt_WindowParam, dta_Delete);
  w.DataTransfer(QStringLiteral("PrintWindow"), back, dtt_WindowParam, dta_Load);
  EXPECT_TRUE(back.isEmpty()) << "nothing stored any more";
  EXPECT_EQ(events->calls,
            (std::vector<std::string>{"save ProfileList 0", "save PrintWindow 3",
                                      "load ProfileList 0", "load PrintWindow 3", "save X 0",
                                      "delete PrintWindow 3", "load PrintWindow 3"}));
  events->refuseDelete = true;
  EXPECT_THROW(w.DataTransfer(QStringLiteral("ProfileList"), back, dtt_PrinterProfile, dta_Delete),
               std::runtime_error);
}

TEST_F(PrintWindowTest, TheFirstLoadsOfTheFrameReachTheClientsStore) {
  // The client's store as an earlier window left it: its own profile on the
  // PDF file, current, printing the forms together, and a correction set
  // of the form.
  const std::string list =
      StrToUtf8Hex(QStringLiteral("u1=NAME=Nadruk,CN=TKELT2LIBPDFPrinter,PID=") +
                   TPrintProfileList::PdfProfileID() + QStringLiteral("\r\nSelectID=u1\r\n"))
          .toStdString();
  events->store[{"ProfileList", dtt_PrinterProfile}] = list;
  events->store[{"u1", dtt_PrinterProfile}] =
      StrToUtf8Hex(QStringLiteral("FS=0\r\n")).toStdString();
  events->store[{"FieldsCorrects_a_1", dtt_FormulFieldsCorrect}] =
      StrToUtf8Hex(QStringLiteral("<FSC ID=\"k1\" T=\"Nadruk na oryginale\">\r\n"
                                  "<FC S=\"P_1\"><XY>4000,10000,13000,10800</XY></FC>\r\n"
                                  "</FSC>\r\n"))
          .toStdString();
  TFormPrintWindow& w = Window();
  TPlexo2VCLCustomPrinterFrame& frame = w.Frame();
  EXPECT_EQ(frame.ProfileID(), QStringLiteral("u1"));
  EXPECT_EQ(frame.c_Printers->currentText(), QStringLiteral("Nadruk"));
  EXPECT_FALSE(frame.FormulsSeparate()) << "the profile's own text was read";
  EXPECT_GE(frame.cb_CorrectFieldList->findText(QStringLiteral("Nadruk na oryginale")), 0);
  const auto asked = [&](const std::string& call) {
    return std::find(events->calls.begin(), events->calls.end(), call) != events->calls.end();
  };
  EXPECT_TRUE(asked("load ProfileList 0"));
  EXPECT_TRUE(asked("load u1 0"));
  EXPECT_TRUE(asked("load u1#a 1"));
  EXPECT_TRUE(asked("load FieldsCorrects_a_1 2"));
}

TEST_F(PrintWindowTest, WithoutEventsNothingIsLoadedOrStored) {
  TFormPrintWindow& w = Window();
  w.SetEvents(nullptr);
  events->calls.clear();
  QByteArray data("AB");
  w.DataTransfer(QStringLiteral("ProfileList"), data, dtt_PrinterProfile, dta_Save);
  w.DataTransfer(QStringLiteral("ProfileList"), data, dtt_PrinterProfile, dta_Delete);
  EXPECT_TRUE(events->calls.empty());
  EXPECT_EQ(data, "AB");
}

TEST(PrintWindowPlacement, TheKeptTextIsReadAsTheClientWroteIt) {
  auto hex = [](const char* text) { return QByteArray(text).toHex().toUpper(); };
  EXPECT_EQ(PlacementToHex({10, 20, 800, 600, 0}),
            hex("left=10,top=20,width=800,height=600,state=0"));
  struct Row {
    const char* stored;
    TPrintFormPlacement expected;
  };
  const TPrintFormPlacement before{7, 8, 9, 10, pws_Normal};
  const Row rows[] = {
      {"left=10,top=20,width=800,height=600,state=0", {10, 20, 800, 600, pws_Normal}},
      // Maximised: the state only, the normal size stays as it was.
      {"left=1,top=2,width=3,height=4,state=2", {7, 8, 9, 10, pws_Maximized}},
      // Missing values read as 0, a state that is no number as normal.
      {"top=5,state=x", {0, 5, 0, 0, pws_Normal}},
      {"", {0, 0, 0, 0, pws_Normal}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stored);
    TPrintFormPlacement p = before;
    PlacementFromHex(hex(row.stored), p);
    EXPECT_EQ(p.Left, row.expected.Left);
    EXPECT_EQ(p.Top, row.expected.Top);
    EXPECT_EQ(p.Width, row.expected.Width);
    EXPECT_EQ(p.Height, row.expected.Height);
    EXPECT_EQ(p.State, row.expected.State);
  }
}

// Events of a version-1.1 client: a store, and the close query allowed.
class TWindowEvents : public vaxo::TInterfacedObject<IMainEvents_v1_1> {
 public:
  bool LoadData(TOleVariant& id, TOleEnum type, TOleVariant& data) override {
    calls.push_back("load " + std::get<std::string>(id) + " " + std::to_string(type));
    data = {};
    return true;
  }
  bool SaveData(TOleVariant& id, TOleEnum type, TOleVariant&) override {
    calls.push_back("save " + std::get<std::string>(id) + " " + std::to_string(type));
    return true;
  }
  vaxo::HResult DeleteData(const TOleVariant&, TOleEnum) override { return vaxo::S_OK; }
  vaxo::HResult RegisterFormDefinition(IMain_ver1_1*, const TOleVariant&) override {
    return vaxo::S_OK;
  }
  vaxo::HResult PrintWindowCloseQuery(IPrintWindow_ver1_0*, bool&) override {
    calls.push_back("close?");
    return vaxo::S_OK;
  }
  vaxo::HResult PrintWindowDestroyed(IPrintWindow_ver1_0*) override {
    calls.push_back("destroyed");
    return vaxo::S_OK;
  }
  // The calls of the window itself: its placement, the close query and
  // its end, without the frame's loads of its own settings.
  std::vector<std::string> WindowCalls() const {
    std::vector<std::string> r;
    for (const std::string& c : calls)
      if (c.rfind("load ", 0) != 0 || c.ends_with(" 3")) r.push_back(c);
    return r;
  }
  std::vector<std::string> calls;
};

class PrintWindowVersions : public ::testing::Test {
 protected:
  void SetUp() override {
    IMain_ver1_2* raw = nullptr;
    FormOrvexMainInterface_ver1_2(events.get(), &raw);
    main = vaxo::IPtr<IMain_ver1_2>::Adopt(raw);
    ASSERT_TRUE(main);
    vaxo::IPtr<IFeedBack> kept;
    ASSERT_EQ(main->Get_Events(kept), vaxo::S_OK);
    ASSERT_EQ(kept.get(), static_cast<IFeedBack*>(events.get()));
    main->RegisterFormsDefinitionsFromData(kOne);
    set = main->NewSetForms_ver1_2();
    ASSERT_TRUE(set);
    form = set->NewForm("a");
    ASSERT_TRUE(form);
    window = set->NewPrintWindow_ver1_3();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Set_ParentWindowHandle(reinterpret_cast<TPrintWindowHandle>(&host)),
              vaxo::S_OK);
  }
  void TearDown() override {
    window.reset();
    form.reset();
    set.reset();
    main.reset();
    EXPECT_EQ(events->RefCount(), 1);
  }

  TScopedScriptedDialogs dialogs;
  QWidget host;
  vaxo::IPtr<TWindowEvents> events = vaxo::MakeInterfaced<TWindowEvents>();
  vaxo::IPtr<IMain_ver1_2> main;
  vaxo::IPtr<ISetForms_ver1_2> set;
  vaxo::IPtr<IForm_ver1_1> form;
  vaxo::IPtr<IPrintWindow_ver1_3> window;
};

TEST_F(PrintWindowVersions, AModalWindowReturnsWhenClosedAndIsFreed) {
  ASSERT_EQ(window->Set_ShowMode(1), vaxo::S_OK);
  QPointer<QDialog> shown;
  dialogs->AnswerDialog([&](QDialog& d) {
    shown = &d;
    EXPECT_TRUE(d.isModal());
    // Owned by the client's window, yet a window of its own.
    EXPECT_EQ(d.parentWidget(), &host);
    EXPECT_TRUE(d.isWindow());
    EXPECT_TRUE(d.close());
    return QDialog::Rejected;
  });
  ASSERT_EQ(window->Show(), vaxo::S_OK);
  EXPECT_TRUE(shown.isNull()) << "freed when Show returns";
  bool cancel = false;
  ASSERT_EQ(window->Get_IsCancel(cancel), vaxo::S_OK);
  EXPECT_TRUE(cancel) << "neither a print nor a PDF was started";
  EXPECT_EQ(events->WindowCalls(),
            (std::vector<std::string>{"load PrintWindow 3", "close?", "destroyed"}));
  // A second Show opens a new window.
  events->calls.clear();
  ASSERT_EQ(window->Show(), vaxo::S_OK);
  EXPECT_EQ(dialogs->ShownDialogs().size(), 2u);
  EXPECT_EQ(events->WindowCalls(), (std::vector<std::string>{"load PrintWindow 3", "destroyed"}));
}

TEST_F(PrintWindowVersions, AWindowMadeThroughItsHandleIsTheOneShownLater) {
  const TPrintWindowHandle handle = window->WindowHandle();
  auto* made = reinterpret_cast<TFormPrintWindow*>(handle);
  // Made the plain way: a window of its own, no placement asked for.
  EXPECT_EQ(made->parentWidget(), nullptr);
  EXPECT_TRUE(events->WindowCalls().empty());
  ASSERT_EQ(window->Set_ShowMode(0), vaxo::S_OK);
  ASSERT_EQ(window->Show(), vaxo::S_OK);
  EXPECT_EQ(window->WindowHandle(), handle);
  EXPECT_TRUE(made->isVisible());
  EXPECT_TRUE(events->WindowCalls().empty());
}

TEST_F(PrintWindowVersions, ADocumentChosenBeforeTheWindowIsSelectedWhenShowMakesIt) {
  ASSERT_EQ(window->Set_Selectedform(form.get()), vaxo::S_OK);
  vaxo::IPtr<IForm_ver1_1> chosen;
  ASSERT_EQ(window->Get_Selectedform(chosen), vaxo::S_OK);
  EXPECT_FALSE(chosen);
  ASSERT_EQ(window->Show(), vaxo::S_OK);
  ASSERT_EQ(window->Get_Selectedform(chosen), vaxo::S_OK);
  EXPECT_EQ(chosen.get(), form.get());
}

}  // namespace print_window_test
}  // namespace app
