/*
 * Adds a tree of bookmarks to an existing PDF by running the qpdf tool twice. The first run dumps
 * the page list and the objects as JSON; from these come the catalog and the first free object
 * number. TOutlineWriter then turns the entries into linked outline objects, and the second run
 * merges them with a changed catalog into a temporary PDF. Only after that succeeds is the
 * original overwritten, so a failure before that point leaves it as it was.
 */
#include "app/print/export/pdf_outlines.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include "app/framework/util/private_temp_folder.h"

namespace app {
namespace {

// Two minutes, counted for each run separately.
constexpr int kToolTimeoutMs = 120000;

// Blocks until the tool ends. Both out and error may be null when the caller does not need them.
bool RunQpdf(const QStringList& args, QByteArray* out, QString* error) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
  if (program.isEmpty()) {
    if (error) *error = QStringLiteral("qpdf not found");
    return false;
  }
  QProcess p;
  p.start(program, args);
  // Also false when the process could not be started, not just when the time ran out.
  if (!p.waitForFinished(kToolTimeoutMs) || p.exitStatus() != QProcess::NormalExit) {
    if (error) *error = QStringLiteral("qpdf did not finish");
    p.kill();
    return false;
  }
  // 3: finished with warnings, the output is written.
  if (p.exitCode() != 0 && p.exitCode() != 3) {
    if (error) *error = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    return false;
  }
  if (out) *out = p.readAllStandardOutput();
  return true;
}

// An indirect reference with generation 0, such as "12 0 R". With "obj:" in front it is also the
// object's key in the JSON.
QString Ref(int id) { return QStringLiteral("%1 0 R").arg(id); }

// Object numbers of the entries, given in the order they are written.
class TOutlineWriter {
 public:
  TOutlineWriter(int firstId, const QJsonArray& pages) : FNextId(firstId), FPages(pages) {}

  // Writes the entries under Parent; returns how many are visible below it.
  int WriteLevel(const std::vector<TPdfOutlineEntry>& entries, int parent, int& first, int& last) {
    std::vector<int> ids;
    // The whole level gets its numbers before any kids are written, so that an entry can point to
    // its next sibling. Starting at 21, two entries get 21 and 22, and a kid of the first gets 23.
    for (std::size_t i = 0; i < entries.size(); ++i) ids.push_back(FNextId++);
    int visible = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const TPdfOutlineEntry& e = entries[i];
      QJsonObject item;
      // The prefix tells qpdf that the rest is Unicode text.
      item[QStringLiteral("/Title")] = QStringLiteral("u:") + e.Title;
      item[QStringLiteral("/Parent")] = Ref(parent);
      if (i > 0) item[QStringLiteral("/Prev")] = Ref(ids[i - 1]);
      if (i + 1 < entries.size()) item[QStringLiteral("/Next")] = Ref(ids[i + 1]);
      // Page counts from 0. An entry outside the page list is still written, as a title without a
      // destination.
      if (e.Page >= 0 && e.Page < FPages.size()) {
        // The three nulls stand for left, top and zoom and tell the viewer to keep its current
        // values.
        item[QStringLiteral("/Dest")] =
            QJsonArray{FPages[e.Page].toObject().value(QStringLiteral("object")).toString(),
                       QStringLiteral("/XYZ"), QJsonValue(), QJsonValue(), QJsonValue()};
      }
      if (!e.Kids.empty()) {
        int kidFirst = 0, kidLast = 0;
        const int kids = WriteLevel(e.Kids, ids[i], kidFirst, kidLast);
        item[QStringLiteral("/First")] = Ref(kidFirst);
        item[QStringLiteral("/Last")] = Ref(kidLast);
        // A positive count shows the entry opened and covers all levels below it: two kids, one of
        // them with three of its own, give 5.
        item[QStringLiteral("/Count")] = kids;
        visible += kids;
      }
      ++visible;
      FObjects[QStringLiteral("obj:") + Ref(ids[i])] = QJsonObject{{QStringLiteral("value"), item}};
    }
    // 0 stands for an empty level; the callers here pass only levels that have entries.
    first = ids.empty() ? 0 : ids.front();
    last = ids.empty() ? 0 : ids.back();
    return visible;
  }
  int NextId() const { return FNextId; }
  QJsonObject& Objects() { return FObjects; }

 private:
  int FNextId;
  QJsonArray FPages;
  QJsonObject FObjects;
};

}  // namespace

bool AddPdfOutlines(const QString& FileName, const std::vector<TPdfOutlineEntry>& Entries,
                    QString* Error) {
  if (Entries.empty()) return true;
  TPrivateTempFolder folder;
  if (!folder.IsValid()) {
    if (Error) *Error = QStringLiteral("no temporary folder");
    return false;
  }
  QByteArray json;
  if (!RunQpdf({QStringLiteral("--json=2"), QStringLiteral("--json-key=pages"),
                QStringLiteral("--json-key=qpdf"), FileName},
               &json, Error))
    return false;
  const QJsonObject doc = QJsonDocument::fromJson(json).object();
  const QJsonArray pages = doc.value(QStringLiteral("pages")).toArray();
  const QJsonArray qpdf = doc.value(QStringLiteral("qpdf")).toArray();
  // The first element is the header with maxobjectid, the second the map of objects, so both are
  // needed.
  if (qpdf.size() < 2) {
    if (Error) *Error = QStringLiteral("qpdf gave no objects");
    return false;
  }
  const QJsonObject head = qpdf[0].toObject();
  const QJsonObject objects = qpdf[1].toObject();
  // The trailer's root is a reference such as "1 0 R", which leads to the catalog under the key
  // "obj:1 0 R".
  const QString root = objects.value(QStringLiteral("trailer"))
                           .toObject()
                           .value(QStringLiteral("value"))
                           .toObject()
                           .value(QStringLiteral("/Root"))
                           .toString();
  QJsonObject catalog = objects.value(QStringLiteral("obj:") + root)
                            .toObject()
                            .value(QStringLiteral("value"))
                            .toObject();
  if (root.isEmpty() || catalog.isEmpty()) {
    if (Error) *Error = QStringLiteral("the file has no catalog");
    return false;
  }
  // New objects are numbered above all existing ones. With a highest number of 40, the outline
  // root becomes 41 and the entries start at 42.
  const int outlinesId = head.value(QStringLiteral("maxobjectid")).toInt() + 1;
  TOutlineWriter writer(outlinesId + 1, pages);
  int first = 0, last = 0;
  const int count = writer.WriteLevel(Entries, outlinesId, first, last);
  QJsonObject& update = writer.Objects();
  update[QStringLiteral("obj:") + Ref(outlinesId)] = QJsonObject{
      {QStringLiteral("value"), QJsonObject{{QStringLiteral("/Type"), QStringLiteral("/Outlines")},
                                            {QStringLiteral("/First"), Ref(first)},
                                            {QStringLiteral("/Last"), Ref(last)},
                                            {QStringLiteral("/Count"), count}}}};
  // The update replaces the catalog as a whole, so the new keys go into a copy that keeps all the
  // old ones.
  catalog[QStringLiteral("/Outlines")] = Ref(outlinesId);
  // Asks the viewer to show the bookmark panel when the file is opened.
  catalog[QStringLiteral("/PageMode")] = QStringLiteral("/UseOutlines");
  update[QStringLiteral("obj:") + root] = QJsonObject{{QStringLiteral("value"), catalog}};
  QJsonObject newHead = head;
  // NextId() is the first unused number, so the highest used is one less: 44 after three entries
  // from 42.
  newHead[QStringLiteral("maxobjectid")] = writer.NextId() - 1;
  const QJsonObject updateDoc{{QStringLiteral("qpdf"), QJsonArray{newHead, update}}};

  const QString updateFile = folder.CreateFile(QStringLiteral("outlines.json"));
  const QString outFile = folder.CreateFile(QStringLiteral("out.pdf"));
  if (updateFile.isEmpty() || outFile.isEmpty()) {
    if (Error) *Error = QStringLiteral("no temporary file");
    return false;
  }
  {
    // The inner block closes the file, and so flushes it, before qpdf reads it.
    QFile f(updateFile);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(QJsonDocument(updateDoc).toJson(QJsonDocument::Compact)) < 0) {
      if (Error) *Error = f.errorString();
      return false;
    }
  }
  if (!RunQpdf({FileName, QStringLiteral("--update-from-json=") + updateFile, outFile}, nullptr,
               Error))
    return false;
  // Copied back over the original, so that the file keeps its own rights.
  QFile result(outFile);
  // Opening with Truncate empties the original, so this waits until the new PDF is complete and
  // has itself been opened.
  QFile target(FileName);
  if (!result.open(QIODevice::ReadOnly) ||
      !target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    if (Error) *Error = target.errorString();
    return false;
  }
  const QByteArray bytes = result.readAll();
  // A short write counts as a failure too, not only an error result.
  if (target.write(bytes) != bytes.size()) {
    if (Error) *Error = target.errorString();
    return false;
  }
  return true;
}

}  // namespace app
