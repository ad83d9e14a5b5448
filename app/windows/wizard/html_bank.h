#pragma once
// One HTML text cut into named sections: a line that begins with "#" names
// the section of the lines after it (the name in upper case), "#END" only
// closes the one before. Labels that show a section listen for changes.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace app {

class THTMLBank : public QObject {
  Q_OBJECT
 public:
  using TChangeEvent = std::function<void(THTMLBank& sender)>;

  explicit THTMLBank(QObject* owner = nullptr) : QObject(owner) {}

  const QStringList& Text() const { return FText; }
  // The same text again changes nothing and tells nobody.
  void SetText(const QStringList& lines);
  // No list: a non-empty bank is emptied.
  void SetText(const QStringList* lines);
  // The body lines joined with line feeds; empty for an unknown section.
  QString GetSection(const QString& section_name) const;
  bool HasSection(const QString& section_name) const;

  // `data` tells registrations of one listener apart for their removal.
  void AddChangeEvent(TChangeEvent event, const void* data);
  void RemoveChangeEvent(const void* data);
  // After the text was read in from elsewhere.
  void Loaded();

 private:
  struct TChangeRec {
    TChangeEvent FChangeEvent;
    const void* Data;
  };
  void BuildIndex();
  void Changed();

  QStringList FText;
  std::map<QString, int> FSections;  // upper-case name -> header line
  std::vector<TChangeRec> ChangeList;
};

}  // namespace app
