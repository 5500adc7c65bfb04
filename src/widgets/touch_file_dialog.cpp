#include "widgets/touch_file_dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeView>

#include "widgets/drag_scroll.h"
#include "widgets/touch_dialog.h"
#include "widgets/touch_keyboard.h"

namespace {
// A row of the file list, as high as a fingertip is wide.
constexpr int TouchRowHeight = 44;
constexpr int ListIconSize = 32;
constexpr int SidebarSpacing = 4;
// The columns of Qt's file list: name, size, type, date modified.
constexpr int TypeColumn = 2;

// Rows at least TouchRowHeight high.
class TouchRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(qMax(size.height(), TouchRowHeight));
    return size;
  }
};

template <class Control>
Control* part(const QFileDialog* dialog, const char* name) {
  auto* control = dialog->findChild<Control*>(name);
  Q_ASSERT(control);
  return control;
}
}  // namespace

QString TouchFileDialog::qtNameFilters(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << parts[i] + " (" + parts[i + 1] + ")";
  return filters.join(";;");
}

QString TouchFileDialog::openingFolder(const QString& lastFolder) {
  if (!lastFolder.isEmpty()) return lastFolder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

TouchFileDialog::TouchFileDialog(QWidget* parent) : QFileDialog(parent) {
  setOption(DontUseNativeDialog);
  setViewMode(Detail);
  setSizeGripEnabled(false);
  setWindowFlag(Qt::FramelessWindowHint);
  setGeometry((parent ? parent->screen() : screen())->geometry());

  // One list, in columns; each of the program's dialogs saves one kind of file, whose extension the name
  // shows.
  for (const char* name : {"newFolderButton", "listModeButton", "detailModeButton"})
    part<QToolButton>(this, name)->hide();
  for (const char* name : {"fileTypeLabel", "fileTypeCombo"}) part<QWidget>(this, name)->hide();
  part<QDialogButtonBox>(this, "buttonBox")->setOrientation(Qt::Horizontal);

  // The lists never take the focus from the file name, whose cursor and selection then stay in sight.
  for (const char* name : {"treeView", "sidebar", "lookInCombo"})
    part<QWidget>(this, name)->setFocusPolicy(Qt::NoFocus);
  // Nor do they open Qt's menus (a long press is a right click on Windows), which rename with a typed
  // name, delete, and ask in Qt's own small boxes.
  for (const char* name : {"treeView", "sidebar"})
    part<QWidget>(this, name)->setContextMenuPolicy(Qt::NoContextMenu);
  auto* tree = part<QTreeView>(this, "treeView");
  tree->setItemDelegate(new TouchRows(tree));
  tree->setIconSize(QSize(ListIconSize, ListIconSize));
  tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  tree->header()->setStretchLastSection(false);
  // The type of a file is its extension, which the name shows.
  tree->header()->hideSection(TypeColumn);
  tree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  scrollByDragging(tree);
  connect(tree, &QAbstractItemView::clicked, this, &TouchFileDialog::takeTapped);
  // The folders of the path and those visited, in a list as high as the file list's rows.
  auto* path = part<QComboBox>(this, "lookInCombo");
  path->setItemDelegate(new TouchRows(path));
  auto* sidebar = part<QListView>(this, "sidebar");
  sidebar->setIconSize(QSize(ListIconSize, ListIconSize));
  sidebar->setSpacing(SidebarSpacing);
  sidebar->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  scrollByDragging(sidebar);

  // The keyboard's typing would open the name's completion list, which a tap on the next key only
  // closes again.
  auto* name = part<QLineEdit>(this, "fileNameEdit");
  name->setCompleter(nullptr);
  name->installEventFilter(this);
  keyboardButton_ = new QToolButton(this);
  keyboardButton_->setObjectName("keyboardButton");
  keyboardButton_->setText(tr("Keyboard"));
  keyboardButton_->setCheckable(true);
  keyboardButton_->setFocusPolicy(Qt::NoFocus);
  connect(keyboardButton_, &QToolButton::toggled, this, &TouchFileDialog::showKeyboard);
  auto* grid = qobject_cast<QGridLayout*>(layout());
  int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
  grid->getItemPosition(grid->indexOf(name), &row, &column, &rowSpan, &columnSpan);
  grid->removeWidget(name);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(name, 1);
  nameRow->addWidget(keyboardButton_);
  grid->addLayout(nameRow, row, column, rowSpan, columnSpan);

  keyboard_ = new TouchKeyboard(this, standardKeys(), palette().color(QPalette::Window));
  keyboard_->setObjectName("fileNameKeyboard");
  keyboard_->setTarget(name);
  // As high as its rows of touch-sized keys.
  keyboard_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  keyboard_->hide();
  grid->addWidget(keyboard_, grid->rowCount(), 0, 1, grid->columnCount());
}

void TouchFileDialog::showKeyboard(bool shown) {
  keyboard_->setVisible(shown);
  keyboardButton_->setChecked(shown);
}

// The dialog makes its buttons anew as its mode is set: they are sized as it is shown.
void TouchFileDialog::showEvent(QShowEvent* event) {
  makeTouchSized(this);
  QFileDialog::showEvent(event);
  fitSidebar();
}

// A tap on the file name brings the keyboard up.
bool TouchFileDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == part<QLineEdit>(this, "fileNameEdit") && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    showKeyboard(true);
  return QFileDialog::eventFilter(watched, event);
}

// The places at the left as wide as their widest name; the file list takes the rest.
void TouchFileDialog::fitSidebar() {
  auto* sidebar = part<QListView>(this, "sidebar");
  int widest = 0;
  for (int row = 0; row < sidebar->model()->rowCount(); ++row)
    widest = qMax(widest, sidebar->sizeHintForIndex(sidebar->model()->index(row, 0)).width());
  const int width = widest + 2 * (SidebarSpacing + sidebar->frameWidth());
  auto* splitter = part<QSplitter>(this, "splitter");
  splitter->setSizes({width, splitter->width() - width});
}

// A tap on a folder opens it, a tap on a file takes its name (Qt's dialog does not while the name has the
// focus, which it keeps here).
void TouchFileDialog::takeTapped(const QModelIndex& index) {
  const QFileInfo tapped(index.data(QFileSystemModel::FilePathRole).toString());
  if (tapped.isDir())
    setDirectory(tapped.filePath());
  else
    part<QLineEdit>(this, "fileNameEdit")->setText(tapped.fileName());
}
