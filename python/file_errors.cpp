#include <delmesh/python/file_errors.h>

#include <pybind11/pybind11.h>

namespace delmesh {

namespace py = pybind11;

namespace {

bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

[[noreturn]] void Raise(PyObject* type, const std::string& message)
{
    py::object text = py::reinterpret_steal<py::object>(
        PyUnicode_DecodeFSDefaultAndSize(message.data(), static_cast<Py_ssize_t>(message.size())));
    if (!text) throw py::error_already_set();
    PyErr_SetObject(type, text.ptr());
    throw py::error_already_set();
}

// The OSError that the reason after the file name stands for.
PyObject* OsErrorType(const std::string& reason)
{
    if (Contains(reason, "No such file or directory")) return PyExc_FileNotFoundError;
    if (Contains(reason, "Permission denied")) return PyExc_PermissionError;
    if (StartsWith(reason, "is a directory") || Contains(reason, "Is a directory")) return PyExc_IsADirectoryError;
    return PyExc_OSError;
}

}  // namespace

void RaiseReadError(const std::string& path, const std::string& message)
{
    // Every reader's message starts with the file's name; what follows it
    // tells a file that could not be read from one that was read and
    // refused.
    const std::string reason = StartsWith(message, path + ": ") ? message.substr(path.size() + 2) : message;
    if (Contains(reason, "not enough memory")) Raise(PyExc_MemoryError, message);
    if (StartsWith(reason, "cannot open file") || StartsWith(reason, "cannot read file") ||
        StartsWith(reason, "is a directory") || StartsWith(reason, "is not a regular file"))
        Raise(OsErrorType(reason), message);
    Raise(PyExc_ValueError, message);
}

void RaiseWriteError(const std::string& message) { Raise(OsErrorType(message), message); }

void RaiseValueError(const std::string& message) { Raise(PyExc_ValueError, message); }

}  // namespace delmesh
