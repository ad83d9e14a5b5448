#pragma once
// The shared report of one import: the lines (HTML allowed) that say what
// the import did. Emptied when the next import starts.
#include <QString>
#include <QStringList>

namespace app {

void RaportClear();
void RaportAdd(const QString& Text);
const QStringList& RaportLines();

}  // namespace app
