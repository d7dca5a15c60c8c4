// The items of a combo box: their texts and the values a program keeps with
// them, as the model its list shows. Inserting or removing one item costs
// the same in a list of a few items and in one of many thousand.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include "controls/block_list.h"
#include "winapi/types.h"

namespace winapi::controls {

struct ComboItem {
  QString text;
  LPARAM data = 0;  // CB_SETITEMDATA's
};

}  // namespace winapi::controls

Q_DECLARE_TYPEINFO(winapi::controls::ComboItem, Q_RELOCATABLE_TYPE);

namespace winapi::controls {

class ComboItems : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int Count() const { return items_.size(); }
  const QString& Text(int row) const { return items_[row].text; }
  LPARAM Data(int row) const { return items_[row].data; }
  void SetData(int row, LPARAM data) { items_[row].data = data; }

  void Insert(int row, QString text);
  // Where a new text goes in a sorted list: after the last item that is not
  // greater, so that equal texts keep their order of arrival.
  int SortedPosition(const QString& text) const;
  // The first row from `from` on whose text `matches` holds, or -1.
  template <class Pred>
  int FindFrom(int from, Pred matches) const {
    return items_.FindFrom(from, [&](const ComboItem& item) { return matches(item.text); });
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // How QComboBox removes items (removeItem, clear).
  bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

 private:
  BlockList<ComboItem> items_;
};

}  // namespace winapi::controls
