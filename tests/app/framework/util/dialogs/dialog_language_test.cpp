// Every dialog the dialog service offers speaks Polish under a system of
// another language, the C locale and English alike: its caption, buttons,
// labels and tool tips, the file dialogs' columns, and the sizes and dates
// of their files. Each locale runs in a program started again for it, with
// the system's language set as a user's desktop sets it, and the program's
// own start-up step for the language taken first.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <functional>
#include <memory>
#include <set>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/windows/qt_translations.h"
#include "support/listed_return_file.h"
#include "support/test_paths.h"

namespace app {
namespace {

constexpr char kLocaleVariable[] = "VAXO_DIALOG_LANGUAGE_LOCALE";

// Words of Qt's own English texts and of English dates that no Polish
// dialog shows; compared with their letter case.
const std::set<QString>& EnglishWords() {
  static const std::set<QString> words = [] {
    std::set<QString> w;
    for (const char* word :
         {"Cancel",    "Yes",      "No",        "Abort",    "Retry",  "Ignore",   "Save",
          "Open",      "Close",    "Apply",     "Reset",    "Help",   "Discard",  "Look",
          "in",        "File",     "name",      "Files",    "of",     "type",     "Type",
          "Directory", "Folder",   "Choose",    "Name",     "Size",   "Date",     "Modified",
          "Back",      "Forward",  "Parent",    "Create",   "New",    "View",     "Detail",
          "Recent",    "Places",   "Computer",  "Find",     "Drive",  "Show",     "hidden",
          "Rename",    "Delete",   "bytes",     "AM",       "PM",     "January",  "February",
          "March",     "April",    "May",       "June",     "July",   "August",   "September",
          "October",   "November", "December",  "Jan",      "Feb",    "Mar",      "Apr",
          "Jun",       "Jul",      "Aug",       "Sep",      "Oct",    "Nov",      "Dec",
          "Monday",    "Tuesday",  "Wednesday", "Thursday", "Friday", "Saturday", "Sunday",
          "Mon",       "Tue",      "Wed",       "Thu",      "Fri",    "Sat",      "Sun"})
      w.insert(QString::fromLatin1(word));
    return w;
  }();
  return words;
}

// The English words of a text; a shortcut's mark does not split a word.
QStringList EnglishIn(QString text) {
  text.remove(u'&');
  QStringList found;
  static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
  for (const QString& word : text.split(nonLetters, Qt::SkipEmptyParts))
    if (EnglishWords().count(word) != 0) found << word;
  return found;
}

// Every text a user can read in a dialog: its caption, the labels, buttons,
// boxes and their tool tips, the column headings and the cells of its views.
QStringList ShownTexts(QWidget& dialog) {
  QStringList texts{dialog.windowTitle()};
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (!w->toolTip().isEmpty()) texts << w->toolTip();
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) texts << edit->placeholderText();
    if (auto* box = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
      QAbstractItemModel* model = view->model();
      if (model == nullptr) continue;
      const QModelIndex root = view->rootIndex();
      for (int c = 0; c < model->columnCount(root); ++c)
        texts << model->headerData(c, Qt::Horizontal).toString();
      for (int r = 0; r < std::min(model->rowCount(root), 50); ++r)
        for (int c = 0; c < model->columnCount(root); ++c)
          texts << model->index(r, c, root).data().toString();
    }
  }
  return texts;
}

// Opens a dialog through `open` and reads it once it is on the screen: the
// modal window that comes up is read (`ready` first, when given, until it
// answers true) and then closed.
QStringList TextsOfModal(const std::function<void()>& open,
                         const std::function<bool(QWidget&)>& ready = {}) {
  QStringList texts;
  bool seen = false;
  QTimer reader;
  QObject::connect(&reader, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || seen) return;
    seen = true;
    if (ready && !QTest::qWaitFor([&] { return ready(*dialog); }, 10000))
      ADD_FAILURE() << "the dialog did not show what it was opened for";
    texts = ShownTexts(*dialog);
    dialog->done(QDialog::Rejected);
  });
  reader.start(0);
  open();
  EXPECT_TRUE(seen) << "no dialog came up";
  return texts;
}

void ExpectPolish(const QString& what, const QStringList& texts) {
  for (const QString& text : texts) {
    const QStringList english = EnglishIn(text);
    EXPECT_TRUE(english.isEmpty()) << what.toStdString() << ": \"" << text.toStdString()
                                   << "\" has " << english.join(u',').toStdString();
  }
}

// Runs the test again in a program of its own under the given locale.
void RunUnderLocale(const QString& locale) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kLocaleVariable), locale);
  env.insert(QStringLiteral("LANG"), locale);
  env.insert(QStringLiteral("LC_ALL"), locale);
  env.remove(QStringLiteral("LANGUAGE"));
  env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
  env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
  QProcess run;
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_brief=1"),
             QStringLiteral("--gtest_filter=%1.%2")
                 .arg(QLatin1String(info->test_suite_name()), QLatin1String(info->name()))});
  const bool finished = run.waitForFinished(300000);
  const std::string output = QString::fromLocal8Bit(run.readAll()).toStdString();
  EXPECT_TRUE(finished) << locale.toStdString() << "\n" << output;
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << locale.toStdString() << "\n" << output;
  EXPECT_EQ(run.exitCode(), 0) << locale.toStdString() << "\n" << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << locale.toStdString() << "\n"
                                                                    << output;
}

TEST(DialogLanguage, EveryDialogOfTheServiceIsPolishUnderTheCAndAnEnglishSystem) {
  if (!qEnvironmentVariableIsSet(kLocaleVariable)) {
    for (const char* locale : {"C", "en_US.UTF-8"}) RunUnderLocale(QString::fromLatin1(locale));
    return;
  }
  // The system's language is not Polish here, or the test shows nothing.
  ASSERT_NE(QLocale::system().language(), QLocale::Polish);
  const QLocale saved;
  // As the program does when it starts.
  QTranslator* translator = InstallQtTranslations(*qApp);
  ASSERT_NE(translator, nullptr) << "Qt's Polish translations are not installed";
  std::unique_ptr<TDialogService> previous = SetDialogService(std::make_unique<TQtDialogService>());

  // The message boxes, each set of buttons.
  for (const unsigned buttons :
       {MB_OK, MB_OKCANCEL, MB_ABORTRETRYIGNORE, MB_YESNOCANCEL, MB_YESNO, MB_RETRYCANCEL}) {
    const QString what = QStringLiteral("okno komunikatu %1").arg(buttons);
    const QStringList texts = TextsOfModal([buttons] {
      DialogService().MessageBox(nullptr, QStringLiteral("Czy zapisać zmiany?"),
                                 QStringLiteral("Potwierdzenie"), buttons | MB_ICONQUESTION);
    });
    EXPECT_TRUE(texts.contains(QStringLiteral("Czy zapisać zmiany?"))) << what.toStdString();
    ExpectPolish(what, texts);
  }

  // A line of text asked for.
  {
    QString text = QStringLiteral("Kowalski");
    ExpectPolish(QStringLiteral("pytanie o tekst"), TextsOfModal([&] {
                   InputQuery(nullptr, QStringLiteral("Nazwisko"),
                              QStringLiteral("Podaj nazwisko:"), text);
                 }));
  }

  // The file dialogs the program shows: open one file or several, save,
  // choose a folder; one with a caption of Qt's own. A file of 2775 bytes
  // is listed with its size and date.
  const TListedReturnFile listed;
  ASSERT_TRUE(listed.Folder.isValid() && listed.Written);
  const QString& name = listed.Name;
  const QDateTime& modified = listed.Modified;
  const QLocale polish(QLocale::Polish, QLocale::Poland);
  const struct {
    const char* what;
    QString caption;
    QFileDialog::AcceptMode accept;
    QFileDialog::FileMode mode;
  } files[] = {
      {"otwarcie pliku", QStringLiteral("Wybierz dane do wczytania"), QFileDialog::AcceptOpen,
       QFileDialog::ExistingFile},
      {"otwarcie plików", QStringLiteral("Dołącz"), QFileDialog::AcceptOpen,
       QFileDialog::ExistingFiles},
      {"zapis pliku", QStringLiteral("Ustal nazwę tworzonego pliku PDF"), QFileDialog::AcceptSave,
       QFileDialog::AnyFile},
      {"wybór folderu", QString(), QFileDialog::AcceptOpen, QFileDialog::Directory},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.what);
    QFileDialog dialog(nullptr, f.caption, listed.Folder.path());
    dialog.setAcceptMode(f.accept);
    dialog.setFileMode(f.mode);
    if (f.mode == QFileDialog::Directory) dialog.setOption(QFileDialog::ShowDirsOnly, true);
    QString size, date;
    const auto listed = [&](QWidget& shown) {
      auto* view = shown.findChild<QTreeView*>(QStringLiteral("treeView"));
      if (view == nullptr || view->model() == nullptr) return false;
      if (f.mode == QFileDialog::Directory) return true;  // folders only
      QAbstractItemModel* model = view->model();
      const QModelIndex root = view->rootIndex();
      for (int r = 0; r < model->rowCount(root); ++r)
        if (model->index(r, 0, root).data().toString() == name) {
          size = model->index(r, 1, root).data().toString();
          date = model->index(r, 3, root).data().toString();
          return true;
        }
      return false;
    };
    const QStringList texts = TextsOfModal([&] { DialogService().ExecDialog(dialog); }, listed);
    ExpectPolish(QString::fromLatin1(f.what), texts);
    if (f.mode == QFileDialog::Directory) continue;
    EXPECT_EQ(size, polish.formattedDataSize(2775));
    EXPECT_TRUE(size.startsWith(QStringLiteral("2,71 "))) << size.toStdString();
    EXPECT_EQ(date, polish.toString(modified, QLocale::ShortFormat));
    EXPECT_NE(date, QLocale::system().toString(modified, QLocale::ShortFormat));
  }

  SetDialogService(std::move(previous));
  QCoreApplication::removeTranslator(translator);
  delete translator;
  QLocale::setDefault(saved);
}

// A dialog opened past the service shows Qt's own texts in the system's
// language and cannot be answered by a test: the program's sources call
// none of Qt's ready-made dialogs, and run no dialog's exec() but in the
// service itself (an event loop's is no dialog).
TEST(DialogLanguage, NoDialogOfTheProgramIsOpenedPastTheService) {
  const QString root =
      QString::fromStdString(vaxo::testpaths::SourceDir()) + QStringLiteral("/app");
  ASSERT_TRUE(QFileInfo(root).isDir()) << root.toStdString();
  static const QRegularExpression ready(QStringLiteral(
      "\\bQ(FileDialog|MessageBox|InputDialog|ColorDialog|FontDialog|ProgressDialog)::"
      "(get\\w*|information|warning|critical|question|about\\w*)\\s*\\("));
  static const QRegularExpression exec(QStringLiteral("(\\w+)\\s*(\\.|->)\\s*exec\\s*\\(\\s*\\)"));
  QStringList found;
  int files = 0;
  QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (path.endsWith(QStringLiteral("/framework/util/dialogs/dialog_service.cpp"))) continue;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    ++files;
    const QString text = QString::fromUtf8(file.readAll());
    const QString shown = path.mid(root.size() + 1);
    for (auto m = ready.globalMatch(text); m.hasNext();)
      found << shown + u' ' + m.next().captured();
    for (auto m = exec.globalMatch(text); m.hasNext();) {
      const QRegularExpressionMatch call = m.next();
      if (!call.captured(1).contains(QStringLiteral("loop"), Qt::CaseInsensitive))
        found << shown + u' ' + call.captured();
    }
  }
  EXPECT_GT(files, 100);
  EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

}  // namespace
}  // namespace app
