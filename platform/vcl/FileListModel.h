#pragma once
// The rows of the file list: one name per row, as the file system's bytes, in the list's order
// (nameLess). A row is only the name: its text and its tooltip are made when the view asks for
// them, that is for the rows on the screen, so a folder of a hundred thousand files costs a
// vector of names and nothing per row besides.
#include <QAbstractListModel>
#include <string>
#include <vector>

namespace vcl {

class FileListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // The folder the names are in (for the tooltip's full path) and the names, sorted.
    void reset(const std::string& folder, std::vector<std::string> names);
    // Puts in the names that are new and takes out those that are gone, leaving every other
    // row as it was, so that the view keeps its selection, focus and scroll position.
    void merge(const std::vector<std::string>& names);
    // One name is now there or not.
    void setPresent(const std::string& name, bool present);

    const std::string& folder() const { return m_folder; }
    const std::string& nameAt(int row) const { return m_names[size_t(row)]; }
    int count() const { return int(m_names.size()); }
    // The row of name, or -1.
    int rowOf(const std::string& name) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::string m_folder;
    std::vector<std::string> m_names;
};

} // namespace vcl
