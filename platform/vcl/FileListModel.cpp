#include "FileListModel.h"

#include "FilePaths.h"
#include "ListItemDelegate.h"

#include <algorithm>

namespace vcl {
namespace {

// Past this many rows put in or taken out one by one, one new set of rows costs less: every
// row taken out or put in moves the rows behind it.
constexpr size_t kMostSingleChanges = 64;

} // namespace

void FileListModel::reset(const std::string& folder, std::vector<std::string> names) {
    beginResetModel();
    m_folder = folder;
    m_names = std::move(names);
    endResetModel();
}

int FileListModel::rowOf(const std::string& name) const {
    const auto at = std::lower_bound(m_names.begin(), m_names.end(), name, nameLess);
    return at != m_names.end() && *at == name ? int(at - m_names.begin()) : -1;
}

void FileListModel::setPresent(const std::string& name, bool present) {
    const auto at = std::lower_bound(m_names.begin(), m_names.end(), name, nameLess);
    const int row = int(at - m_names.begin());
    const bool there = at != m_names.end() && *at == name;
    if (present && !there) {
        beginInsertRows({}, row, row);
        m_names.insert(at, name);
        endInsertRows();
    } else if (!present && there) {
        beginRemoveRows({}, row, row);
        m_names.erase(at);
        endRemoveRows();
    }
}

void FileListModel::merge(const std::vector<std::string>& names) {
    // Both lists are in the same order, so one walk over both finds what differs.
    std::vector<std::string> gone, added;
    size_t i = 0, j = 0;
    while (i < m_names.size() || j < names.size()) {
        if (j == names.size() || (i < m_names.size() && nameLess(m_names[i], names[j]))) {
            gone.push_back(m_names[i++]);
        } else if (i == m_names.size() || nameLess(names[j], m_names[i])) {
            added.push_back(names[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    if (gone.size() + added.size() > kMostSingleChanges) {
        // The view's selection goes with the reset; the list puts it back by name.
        reset(m_folder, names);
        return;
    }
    for (const std::string& name : gone)
        setPresent(name, false);
    for (const std::string& name : added)
        setPresent(name, true);
}

int FileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    const std::string& name = nameAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return displayName(name);
    case Qt::ToolTipRole:
        return displayName(joinPath(m_folder, name));
    case kBytesRole:
        return QByteArray::fromStdString(name);
    default:
        return {};
    }
}

} // namespace vcl
