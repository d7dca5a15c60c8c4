// The two programs' main windows as plain Qt forms: the same controls at the
// same places (dialog units turned into pixels by the font's base units), the
// same style, and the same items in the lists.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTreeWidget>

#include <cstring>

#include "bench.h"

namespace bench {
namespace {

// Each kind becomes one Qt widget class in Make.
enum Kind { Label, Edit, MultiLine, Button, Group, Radio, Check, Progress, Tree, Combo, Date };

// One control of a form as its template gives it. The text is read as Latin-1 and is shown only by
// labels, buttons, groups, radio buttons and check boxes.
struct Control {
  Kind kind;
  const char* text;
  // Form turns these into pixels: x and width are scaled by the average character width / 4, and y
  // and height by the font height / 8.
  int x, y, cx, cy;  // dialog units
};

// Mirelda's controls, created in this order with the rectangles of its template.
const Control kMirelda[] = {
    {Label, "Contract Id :", 18, 22, 42, 8}, {Edit, "", 63, 20, 80, 13},
    {Button, "Search", 149, 19, 52, 14},     {Label, "Name :", 18, 38, 42, 8},
    {Label, "Firstname", 18, 54, 42, 8},     {Label, "Address :", 18, 70, 42, 8},
    {Label, "ZIP Code :", 18, 86, 42, 8},    {Label, "City :", 18, 102, 42, 8},
    {Edit, "", 63, 52, 138, 13},             {Edit, "", 63, 36, 138, 13},
    {Edit, "", 63, 68, 138, 13},             {Edit, "", 63, 84, 138, 13},
    {Edit, "", 63, 100, 138, 13},            {Group, "Age", 307, 9, 89, 93},
    {Radio, "18-24 years", 314, 21, 70, 10}, {Radio, "25-34 years", 314, 33, 70, 10},
    {Radio, "35-50 years", 314, 45, 70, 10}, {Radio, "> 50 years", 314, 57, 70, 10},
    {Group, "Equipements", 212, 9, 89, 91},  {Check, "Flat screen", 218, 25, 75, 10},
    {Check, "Game console", 218, 37, 75, 10}, {Check, "NAS", 218, 49, 75, 10},
    {Check, "Internet box", 218, 61, 75, 10}, {Check, "Sound bar", 218, 73, 75, 10},
    {Check, "Home Theater", 218, 85, 75, 10}, {Edit, "", 63, 132, 117, 13},
    {Group, "Contact profile", 7, 7, 199, 176}, {Label, "Field 1 :", 18, 134, 42, 8},
    {Label, "Field 2 :", 18, 150, 42, 8},    {Edit, "", 63, 148, 116, 13},
    {Label, "Field 3 :", 18, 166, 42, 8},    {Edit, "", 63, 164, 116, 13},
    {Edit, "", 13, 186, 23, 14},             {Button, "Fill", 40, 186, 37, 14},
    {Progress, "", 82, 186, 123, 14},        {Tree, "", 217, 117, 172, 77},
    {Button, "1", 182, 131, 17, 14},         {Combo, "", 63, 116, 138, 79},
    {Date, "", 313, 81, 73, 15},             {Label, "Country :", 18, 118, 42, 8},
    {Label, "Birth date :", 315, 71, 37, 8}, {Button, "2", 182, 147, 17, 14},
    {Button, "3", 182, 163, 17, 14},         {Group, "Industry", 211, 105, 185, 96},
};

// Corvane's main window: the two popup buttons, the multi-line edit and "Start".
const Control kCorvane[] = {
    {Button, "Popup1", 170, 7, 50, 14},
    {Button, "Popup2", 170, 25, 50, 14},
    {MultiLine, "", 7, 47, 213, 78},
    {Button, "Start", 7, 7, 69, 33},
};

// Returns a new widget with parent as its Qt parent, so it is deleted with the form. The combo box
// is editable and holds five countries sorted by its model. The tree holds twenty top-level items,
// "Industry 0" to "Industry 19", with no children.
QWidget* Make(const Control& c, QWidget* parent) {
  QString text = QString::fromLatin1(c.text);
  switch (c.kind) {
    case Label: return new QLabel(text, parent);
    case Edit: return new QLineEdit(parent);
    case MultiLine: return new QPlainTextEdit(parent);
    case Button: return new QPushButton(text, parent);
    case Group: return new QGroupBox(text, parent);
    case Radio: return new QRadioButton(text, parent);
    case Check: return new QCheckBox(text, parent);
    case Progress: return new QProgressBar(parent);
    case Date: return new QDateTimeEdit(QDate::currentDate(), parent);
    case Combo: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      for (const char* country : {"Belgique", "France", "Luxembourg", "Suisse", "Canada"})
        combo->addItem(QString::fromLatin1(country));
      combo->model()->sort(0);
      return combo;
    }
    case Tree: {
      auto* tree = new QTreeWidget(parent);
      tree->setHeaderHidden(true);
      for (int i = 0; i < 20; ++i) tree->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Industry %1").arg(i)}));
      return tree;
    }
  }
  // Reached only for a value outside Kind.
  return nullptr;
}

template <size_t N>
QWidget* Form(const char* title, int cx, int cy, const Control (&controls)[N]) {
  auto* form = new QWidget;
  form->setWindowTitle(QString::fromLatin1(title));
  QFontMetrics m(form->font());
  // Integer arithmetic truncates. For example, with an average width of 7 and a height of 16,
  // Mirelda's 403 by 208 units give 403*7/4 = 705 by 208*16/8 = 416 pixels.
  auto px = [&](int du) { return du * m.averageCharWidth() / 4; };
  auto py = [&](int du) { return du * m.height() / 8; };
  // A fixed size, so the form keeps its template's size and cannot be resized.
  form->setFixedSize(px(cx), py(cy));
  // Each control is placed with its converted rectangle. Widgets made later are stacked above
  // earlier ones where they overlap.
  for (const Control& c : controls) Make(c, form)->setGeometry(px(c.x), py(c.y), px(c.cx), py(c.cy));
  return form;
}

}  // namespace

// "mirelda" selects Mirelda's form in the Fusion style, and any other name selects Corvane's form
// in the Windows style. If the style cannot be created, the current one stays.
int RunQtForm(const char* which) {
  bool mirelda = std::strcmp(which, "mirelda") == 0;
  if (QStyle* style = QStyleFactory::create(mirelda ? QStringLiteral("Fusion") : QStringLiteral("Windows")))
    QApplication::setStyle(style);
  QWidget* form = mirelda ? Form("Mirelda", 403, 208, kMirelda) : Form("Application Corvane", 227, 132, kCorvane);
  form->show();
  // main sets quitOnLastWindowClosed to false, so closing the form does not end this loop. The
  // first-paint hook ends the process when start-up is measured.
  return QApplication::exec();
}

}  // namespace bench
