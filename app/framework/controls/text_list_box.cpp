#include "app/framework/controls/text_list_box.h"

namespace app {

QStringList TTextListBox::Items() const {
  QStringList items;
  for (int i = 0; i < count(); ++i) items.append(item(i)->text());
  return items;
}

void TTextListBox::SetItems(const QStringList& items) {
  clear();
  addItems(items);
}

}  // namespace app
