#pragma once
// The file dialog of a request, set up but not shown, so that what the user
// will see can be checked without running it.

#include <QFileDialog>
#include <QStringList>
#include <memory>

#include <delmesh/platform/dialogs.h>

namespace delmesh {

// The bar-separated filter as Qt's name filters: "description (patterns)",
// keeping a description that already ends with its patterns as it is.
QStringList NameFilters(const std::string& filter);

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& request, QWidget* owner);

}  // namespace delmesh
