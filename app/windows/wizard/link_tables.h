#pragma once
// The fixed rows of the wizard's link tables, one block per question page,
// with control names as the pages name them.
#include <QString>
#include <QStringList>
#include <vector>

#include "app/modules/bridge/typ_rozliczenia.h"

namespace app {

enum class TWizardPageKind { kPodatnik, kSamotna, kMalzonkowieR, kMalzonkowieO };

struct TLinkRow {
  QString Button;
  QString Symbol;
  QString Alias;
  QString CountField;  // empty: one copy
  QStringList MainButtons;
  QStringList ExcludeButtons;   // disable the row's button
  QStringList ExcludeButtons2;  // switch the row off
  bool Main = false;
};

// The rows of a page's block in table order. With separation the spouses'
// block leaves out both persons' PIT/D and PIT-2K.
std::vector<TLinkRow> LinkRows(TWizardPageKind page, bool separation);
// Every row a page's controls must serve, whatever the kind.
std::vector<TLinkRow> PageControlRows(TWizardPageKind page);

}  // namespace app
