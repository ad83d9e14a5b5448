/*
 * Runs qpdf twice over a finished PDF: once to dump its objects as JSON, once to merge an edited
 * part of that JSON into a second file. Between the runs FinishPdf builds the update from the
 * catalog, the outline tree that TOutlineWriter numbers and links, and the information dictionary.
 * New objects take numbers just above the highest one qpdf reports, and one running counter serves
 * both the outline and the dictionary, so that no number is used twice.
 */
#include "app/layout/printers/pdf_outlines.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include "app/framework/util/system/private_temp_folder.h"

namespace app {
namespace {

constexpr int kToolTimeoutMs = 120000;

bool RunQpdf(const QStringList& args, QByteArray* out, QString* error) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
  if (program.isEmpty()) {
    if (error) *error = QStringLiteral("qpdf not found");
    return false;
  }
  QProcess p;
  p.start(program, args);
  // The wait also returns false when the program could not be started, so that case gives the same
  // message.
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

// An indirect reference as qpdf's JSON spells it: Ref(12) gives "12 0 R". New objects have
// generation 0.
QString Ref(int id) { return QStringLiteral("%1 0 R").arg(id); }

// Object numbers of the entries, given in the order they are written.
class TOutlineWriter {
 public:
  TOutlineWriter(int firstId, const QJsonArray& pages) : FNextId(firstId), FPages(pages) {}

  // Writes the entries under Parent; returns how many are visible below it.
  int WriteLevel(const std::vector<TPdfOutlineEntry>& entries, int parent, int& first, int& last) {
    // The whole level gets its numbers before an entry is written, because /Next points to a
    // sibling not yet built. With 12 as the next free number and the entries A (one kid) and B, A
    // is 12, B is 13 and the kid is 14.
    std::vector<int> ids;
    for (std::size_t i = 0; i < entries.size(); ++i) ids.push_back(FNextId++);
    int visible = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const TPdfOutlineEntry& e = entries[i];
      QJsonObject item;
      // "u:" marks a Unicode text string in qpdf's JSON and tells it from a name or a reference.
      item[QStringLiteral("/Title")] = QStringLiteral("u:") + e.Title;
      item[QStringLiteral("/Parent")] = Ref(parent);
      if (i > 0) item[QStringLiteral("/Prev")] = Ref(ids[i - 1]);
      if (i + 1 < entries.size()) item[QStringLiteral("/Next")] = Ref(ids[i + 1]);
      // A page number outside the file leaves the entry without a destination, but its title is
      // still written. The three nulls after /XYZ keep the viewer's position and zoom.
      if (e.Page >= 0 && e.Page < FPages.size()) {
        item[QStringLiteral("/Dest")] =
            QJsonArray{FPages[e.Page].toObject().value(QStringLiteral("object")).toString(),
                       QStringLiteral("/XYZ"), QJsonValue(), QJsonValue(), QJsonValue()};
      }
      if (!e.Kids.empty()) {
        int kidFirst = 0, kidLast = 0;
        const int kids = WriteLevel(e.Kids, ids[i], kidFirst, kidLast);
        item[QStringLiteral("/First")] = Ref(kidFirst);
        item[QStringLiteral("/Last")] = Ref(kidLast);
        // A positive count shows the entry opened. For A and B above, A gets 1 and the call
        // returns 3.
        item[QStringLiteral("/Count")] = kids;
        visible += kids;
      }
      ++visible;
      FObjects[QStringLiteral("obj:") + Ref(ids[i])] = QJsonObject{{QStringLiteral("value"), item}};
    }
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

bool FinishPdf(const QString& Source, const QString& Target,
               const std::vector<TPdfOutlineEntry>& Entries, const TPdfDocumentInfo& Info,
               QString* Error) {
  TPrivateTempFolder folder;
  if (!folder.IsValid()) {
    if (Error) *Error = QStringLiteral("no temporary folder");
    return false;
  }
  QByteArray json;
  // The "pages" key gives the page objects in page order, for the destinations; the "qpdf" key
  // gives the objects themselves.
  if (!RunQpdf({QStringLiteral("--json=2"), QStringLiteral("--json-key=pages"),
                QStringLiteral("--json-key=qpdf"), Source},
               &json, Error))
    return false;
  const QJsonObject doc = QJsonDocument::fromJson(json).object();
  const QJsonArray pages = doc.value(QStringLiteral("pages")).toArray();
  const QJsonArray qpdf = doc.value(QStringLiteral("qpdf")).toArray();
  // The array holds a header and then the object map. Output that is not JSON parses to an empty
  // document and ends here too.
  if (qpdf.size() < 2) {
    if (Error) *Error = QStringLiteral("qpdf gave no objects");
    return false;
  }
  const QJsonObject head = qpdf[0].toObject();
  const QJsonObject objects = qpdf[1].toObject();
  const QJsonObject trailer =
      objects.value(QStringLiteral("trailer")).toObject().value(QStringLiteral("value")).toObject();
  const QString root = trailer.value(QStringLiteral("/Root")).toString();
  const auto valueOf = [&objects](const QString& ref) {
    return objects.value(QStringLiteral("obj:") + ref)
        .toObject()
        .value(QStringLiteral("value"))
        .toObject();
  };
  // An update replaces an object's value as a whole, so the full catalog is copied and changed,
  // which keeps its other keys.
  QJsonObject catalog = valueOf(root);
  if (root.isEmpty() || catalog.isEmpty()) {
    if (Error) *Error = QStringLiteral("the file has no catalog");
    return false;
  }
  const int firstFree = head.value(QStringLiteral("maxobjectid")).toInt() + 1;
  QJsonObject update;
  int nextId = firstFree;
  // Without entries there is no outline root, since /First and /Last would have no object to name.
  if (!Entries.empty()) {
    const int outlinesId = nextId;
    TOutlineWriter writer(outlinesId + 1, pages);
    int first = 0, last = 0;
    const int count = writer.WriteLevel(Entries, outlinesId, first, last);
    update = writer.Objects();
    update[QStringLiteral("obj:") + Ref(outlinesId)] =
        QJsonObject{{QStringLiteral("value"),
                     QJsonObject{{QStringLiteral("/Type"), QStringLiteral("/Outlines")},
                                 {QStringLiteral("/First"), Ref(first)},
                                 {QStringLiteral("/Last"), Ref(last)},
                                 {QStringLiteral("/Count"), count}}}};
    catalog[QStringLiteral("/Outlines")] = Ref(outlinesId);
    nextId = writer.NextId();
  }
  if (!Info.PageMode.isEmpty()) catalog[QStringLiteral("/PageMode")] = u'/' + Info.PageMode;
  update[QStringLiteral("obj:") + root] = QJsonObject{{QStringLiteral("value"), catalog}};
  if (!Info.Author.isEmpty() || !Info.Producer.isEmpty()) {
    // The writer's information dictionary, or a new one.
    QString infoRef = trailer.value(QStringLiteral("/Info")).toString();
    QJsonObject info = infoRef.isEmpty() ? QJsonObject() : valueOf(infoRef);
    // Only a new dictionary takes a number; an existing one is replaced under its own.
    if (infoRef.isEmpty()) infoRef = Ref(nextId++);
    if (!Info.Author.isEmpty())
      info[QStringLiteral("/Author")] = QStringLiteral("u:") + Info.Author;
    if (!Info.Producer.isEmpty())
      info[QStringLiteral("/Producer")] = QStringLiteral("u:") + Info.Producer;
    update[QStringLiteral("obj:") + infoRef] = QJsonObject{{QStringLiteral("value"), info}};
    QJsonObject newTrailer = trailer;
    newTrailer[QStringLiteral("/Info")] = infoRef;
    update[QStringLiteral("trailer")] = QJsonObject{{QStringLiteral("value"), newTrailer}};
  }
  QJsonObject newHead = head;
  // If the file ended at object 10, the outline root is 11, the three entries above are 12 to 14
  // and a new information dictionary is 15, so 15 is written. With nothing added it stays 10.
  newHead[QStringLiteral("maxobjectid")] = nextId - 1;
  const QJsonObject updateDoc{{QStringLiteral("qpdf"), QJsonArray{newHead, update}}};

  const QString updateFile = folder.CreateFile(QStringLiteral("update.json"));
  if (updateFile.isEmpty()) {
    if (Error) *Error = QStringLiteral("no temporary file");
    return false;
  }
  {
    // The block closes the file before qpdf starts, so that buffered text is written out by then.
    QFile f(updateFile);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(QJsonDocument(updateDoc).toJson(QJsonDocument::Compact)) < 0) {
      if (Error) *Error = f.errorString();
      return false;
    }
  }
  return RunQpdf({Source, QStringLiteral("--update-from-json=") + updateFile, Target}, nullptr,
                 Error);
}

}  // namespace app
