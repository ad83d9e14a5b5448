/*
 * Stores the text with a map from section name to header line, and reads a section's body from the
 * text on demand. A change of text rebuilds or clears the map before listeners are told, because
 * they may query sections from their callback.
 */
#include "app/windows/wizard/html_bank.h"

namespace app {

void THTMLBank::SetText(const QStringList& lines) {
  // The size check separates lists that join alike: an empty list and one holding a single empty
  // line both join to nothing.
  if (lines.join(QLatin1Char('\n')) == FText.join(QLatin1Char('\n')) &&
      lines.size() == FText.size())
    return;
  FText = lines;
  BuildIndex();
  Changed();
}

void THTMLBank::SetText(const QStringList* lines) {
  if (lines != nullptr) {
    SetText(*lines);
    return;
  }
  if (FText.isEmpty()) return;
  FText.clear();
  FSections.clear();
  Changed();
}

void THTMLBank::BuildIndex() {
  FSections.clear();
  for (int i = 0; i < FText.size(); ++i) {
    const QString& line = FText[i];
    if (!line.startsWith(QLatin1Char('#'))) continue;
    const QString name = line.mid(1).toUpper();
    // Not indexed, yet its "#" still ends the section before it in GetSection.
    if (name == QLatin1String("END")) continue;
    FSections.emplace(name, i);  // a repeated name keeps its first header
  }
}

bool THTMLBank::HasSection(const QString& section_name) const {
  return FSections.count(section_name.toUpper()) > 0;
}

QString THTMLBank::GetSection(const QString& section_name) const {
  const auto it = FSections.find(section_name.toUpper());
  if (it == FSections.end()) return QString();
  QStringList body;
  for (int i = it->second + 1; i < FText.size() && !FText[i].startsWith(QLatin1Char('#')); ++i)
    body << FText[i];
  return body.join(QLatin1Char('\n'));
}

void THTMLBank::AddChangeEvent(TChangeEvent event, const void* data) {
  ChangeList.push_back(TChangeRec{std::move(event), data});
}

// Removes one registration per call, the earliest with this data; an unknown one is ignored.
void THTMLBank::RemoveChangeEvent(const void* data) {
  for (auto it = ChangeList.begin(); it != ChangeList.end(); ++it)
    if (it->Data == data) {
      ChangeList.erase(it);
      return;
    }
}

void THTMLBank::Loaded() {
  BuildIndex();
  Changed();
}

void THTMLBank::Changed() {
  // A listener may unregister itself while it is told.
  const std::vector<TChangeRec> listeners = ChangeList;
  // A listener added during this round is first told at the next change.
  for (const TChangeRec& rec : listeners)
    if (rec.FChangeEvent) rec.FChangeEvent(*this);
}

}  // namespace app
