/*
 * Holds the combo box's items in a BlockList and serves them to Qt as a one-column list model.
 * Insert and removeRows wrap each change in Qt's begin/end calls so the view stays in step, and
 * SortedPosition searches by text.
 */
#include "controls/combo_items.h"

#include "controls/common.h"

namespace winapi::controls {

void ComboItems::Insert(int row, QString text) {
  beginInsertRows(QModelIndex(), row, row);
  items_.Insert(row, ComboItem{std::move(text)});
  endInsertRows();
}

int ComboItems::SortedPosition(const QString& text) const {
  // This needs items already sorted by CompareItemTexts. For items a, b, b, c and text b, it gives
  // 3.
  return items_.PartitionPoint([&](const ComboItem& item) { return CompareItemTexts(item.text, text) <= 0; });
}

int ComboItems::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : items_.size(); }

QVariant ComboItems::data(const QModelIndex& index, int role) const {
  bool text = role == Qt::DisplayRole || role == Qt::EditRole;
  if (!text || !index.isValid() || index.row() >= items_.size()) return QVariant();
  return items_[index.row()].text;
}

bool ComboItems::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count <= 0 || row + count > items_.size()) return false;
  beginRemoveRows(QModelIndex(), row, row + count - 1);
  if (count == items_.size()) {
    items_.Clear();
  } else {
    // Erasing at `row` `count` times removes consecutive items, since each later item moves down
    // into that position.
    for (int k = 0; k < count; ++k) items_.Erase(row);
  }
  endRemoveRows();
  return true;
}

}  // namespace winapi::controls
