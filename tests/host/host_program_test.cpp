// A host program of its own: it loads the program's library by file name,
// shows the return window inside its own window through the embedding
// interface, puts a return in as packed text, has it calculated and reads
// it back. It links nothing of the program.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/windows/embed/vaxo_ng_intf.h"
#include "shared/data_transfer_set.h"
#include "shared/interface.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"

namespace {

using GetVaxoNgIntfFunc = void (*)(app::IVaxoNG**);

// The host's events: what the program told it.
class THostEvents : public vaxo::TInterfacedObject<app::IVaxoNGEventsIntf> {
 public:
  void AfterCalc(vaxo::IDataTransferSet* set) override {
    ++after_calc;
    had_set = had_set || set != nullptr;
  }
  void WindowShown(bool shown) override { shown_calls.push_back(shown); }
  bool BeforeSaveData(bool) override { return true; }
  void GetDaneStale(vaxo::IDataTransferSet*) override {}
  int after_calc = 0;
  bool had_set = false;
  std::vector<bool> shown_calls;
};

QString Read(app::IVaxoNG& ng, bool packed) {
  const std::size_t length =
      packed ? ng.GetDataAsBase64(nullptr, 0) : ng.GetDataAsString(nullptr, 0);
  std::u16string text(length + 1, u'\0');
  if (packed)
    ng.GetDataAsBase64(text.data(), text.size());
  else
    ng.GetDataAsString(text.data(), text.size());
  text.resize(length);
  return QString::fromStdU16String(text);
}

// The host packs as the interface describes it: "ZIP_", then Base64 of the
// zlib stream of the text's UTF-16LE bytes.
QString Pack(const QString& text) {
  const QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  QByteArray packed(static_cast<qsizetype>(size), '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uLong>(bytes.size()),
                9) != Z_OK)
    throw std::runtime_error("compress2");
  packed.resize(static_cast<qsizetype>(size));
  return QStringLiteral("ZIP_") + QString::fromLatin1(packed.toBase64());
}

QString Unpack(const QString& packed) {
  const QByteArray data = QByteArray::fromBase64(packed.mid(4).toLatin1());
  QByteArray out(static_cast<qsizetype>(data.size()) * 40 + 1024, '\0');
  uLongf size = static_cast<uLongf>(out.size());
  if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                 reinterpret_cast<const Bytef*>(data.constData()),
                 static_cast<uLong>(data.size())) != Z_OK)
    return QString();
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(out.constData()),
                            static_cast<qsizetype>(size / 2));
}

// A PIT-37 with the revenue from employment (position 35) alone, as the
// program saves one: a return that is no copy carries no alias.
QString Return(const char* revenue) {
  return QStringLiteral(
             "[BEGINDATA]\r\n[FileInfo]\r\nUseSymbols=PIT37_25\r\n[Files]\r\n"
             "ProjectSymbol=PIT37_25\r\n[PARAM]\r\n[FormulData]\r\n65535=1\r\n35=") +
         QString::fromLatin1(revenue) + QStringLiteral("\r\n[ENDDATA]");
}

// The host's loop delivers what the program posted to itself; the test
// drives it rather than waiting.
void Settle() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// The value of a position in a document text ("105=..." of the form).
QString Position(const QString& text, const QString& number) {
  for (QString line : text.split(QStringLiteral("\n"))) {
    line = line.trimmed();
    if (line.startsWith(number + u'=')) return line.mid(number.size() + 1);
  }
  return QString();
}

// The embedded window asks nothing by itself (no box waits for a person
// inside the host's loop), so the host drives it straight through.
TEST(HostProgram, ShowsTheReturnWindowInItsOwnWindowAndMovesAReturnInAndOutPacked) {
  vaxo::Module library(vaxo::testpaths::BinDir() + "/libVaxo2018NG.so");
  ASSERT_TRUE(library.Loaded()) << library.LastError();
  GetVaxoNgIntfFunc get = nullptr;
  ASSERT_TRUE(library.Bind("GetVaxoNgIntf", get));
  app::IVaxoNG* raw = nullptr;
  get(&raw);
  ASSERT_NE(raw, nullptr);
  vaxo::IPtr<app::IVaxoNG> ng = vaxo::IPtr<app::IVaxoNG>::Adopt(raw);
  EXPECT_EQ(ng->VersionIntf(), 1);
  vaxo::IPtr<THostEvents> events(new THostEvents);

  auto host = std::make_unique<QWidget>();
  host->resize(900, 700);
  host->show();
  const app::TVaxoRect rect{10, 10, 810, 610};
  const app::TVaxoWindowId id =
      ng->Show(0, static_cast<app::TVaxoWindowId>(host->winId()), false, true, &rect, events.get());
  ASSERT_NE(id, 0u);
  QWidget* window = QWidget::find(static_cast<WId>(id));
  ASSERT_NE(window, nullptr);
  // A child of the host's window, where the host put it.
  EXPECT_EQ(window->parentWidget(), host.get());
  EXPECT_EQ(window->geometry(), QRect(10, 10, 800, 600));
  ASSERT_FALSE(events->shown_calls.empty());
  EXPECT_TRUE(events->shown_calls.back());
  // Updating the program is the host's business: no update history here.
  auto* history = window->findChild<QAction*>(QStringLiteral("Historia aktualizacji"));
  ASSERT_NE(history, nullptr);
  EXPECT_FALSE(history->isVisible());
  // The welcome window opened with the program, as it does stand-alone.
  bool welcome = false;
  for (QWidget* w : QApplication::topLevelWidgets())
    welcome =
        welcome || QString::fromLatin1(w->metaObject()->className()).endsWith("Tform_OdAutora");
  EXPECT_TRUE(welcome);
  // Files are the host's: the file menu offers no recent files.
  int file_menus = 0;
  for (QMenu* menu : window->findChildren<QMenu*>())
    if (menu->title() == QStringLiteral("&Plik")) {
      ++file_menus;
      for (QAction* item : menu->actions())
        EXPECT_FALSE(item->objectName().startsWith(QStringLiteral("MenuHistory")))
            << item->text().toStdString();
    }
  EXPECT_EQ(file_menus, 1);
  // Showing again keeps the one window.
  EXPECT_EQ(ng->Show(0, 0, false, true, nullptr, nullptr), id);

  // Texts that are not packed returns change nothing.
  ng->SetDataAsBase64(u"zip_AAAA");
  ng->SetDataAsString(u"\r\n[BEGINDATA]");
  EXPECT_TRUE(Position(Read(*ng, false), QStringLiteral("35")).isEmpty());

  const QString first = Pack(Return("20000"));
  ng->SetDataAsBase64(reinterpret_cast<const char16_t*>(first.utf16()));
  Settle();
  ng->Calc();
  Settle();
  const QString calculated = Read(*ng, false);
  EXPECT_TRUE(calculated.startsWith(QStringLiteral("[BEGINDATA]"))) << calculated.toStdString();
  EXPECT_EQ(Position(calculated, QStringLiteral("35")), QStringLiteral("20000"));
  // Income 20 000 (no costs typed), tax 20 000 x 18 % - 556,02 = 3 043,98;
  // a worked-out figure is written in quotes.
  EXPECT_EQ(Position(calculated, QStringLiteral("105")), QStringLiteral("\"3043,98\""));
  EXPECT_GE(events->after_calc, 1);
  EXPECT_TRUE(events->had_set);
  vaxo::IDataTransferSet* set = ng->GetZestaw();
  EXPECT_NE(set, nullptr);
  if (set != nullptr) set->Release();

  // A second return put in replaces the first.
  const QString second = Pack(Return("30000"));
  ng->SetDataAsBase64(reinterpret_cast<const char16_t*>(second.utf16()));
  Settle();
  ng->Calc();
  Settle();
  const QString recalculated = Read(*ng, false);
  EXPECT_EQ(Position(recalculated, QStringLiteral("35")), QStringLiteral("30000"));
  // 30 000 x 18 % - 556,02 = 5 400,00 - 556,02 = 4 843,98.
  EXPECT_EQ(Position(recalculated, QStringLiteral("105")), QStringLiteral("\"4843,98\""));

  // The packed text read back is the same set of forms.
  const QString packed = Read(*ng, true);
  ASSERT_TRUE(packed.startsWith(QStringLiteral("ZIP_")));
  EXPECT_EQ(Unpack(packed), Read(*ng, false));

  // The window hides; the last object takes the program's windows along.
  ng->Hide();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(events->shown_calls.back());
  ng.reset();
  EXPECT_EQ(QWidget::find(static_cast<WId>(id)), nullptr);
  host.reset();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The host's application object; the program uses it rather than making
  // its own. It stays for the process: the program's modules keep working
  // state until the end.
  auto* application = new QApplication(argc, argv);
  (void)application;
  // The program and its calculation library keep their working state until
  // the process ends; kept mapped, that state stays visible to the leak
  // check at exit instead of vanishing with the libraries.
  for (const char* module : {"/libVaxo2018NG.so", "/VaxoCalc2018Orvex.so"})
    dlopen((vaxo::testpaths::BinDir() + module).c_str(), RTLD_NOW | RTLD_NODELETE);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
