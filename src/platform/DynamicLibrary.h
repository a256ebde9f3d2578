#pragma once
// A shared library loaded at run time and unloaded when the object goes.
#include <QString>

namespace platform {

class DynamicLibrary {
public:
    DynamicLibrary() = default;
    ~DynamicLibrary() { unload(); }
    DynamicLibrary(DynamicLibrary&& other) noexcept;
    DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // Loads the library at an absolute path (a bare name is refused, so the
    // library search path and the current folder are never consulted).
    // Unloads what was loaded before. False with errorText() on failure.
    bool load(const QString& absolutePath);
    void unload();
    bool isLoaded() const { return handle_ != nullptr; }
    QString errorText() const { return error_; }

    // The address of an exported symbol, or nullptr.
    void* symbol(const char* name) const;
    template <typename Function> Function function(const char* name) const {
        return reinterpret_cast<Function>(symbol(name));
    }

private:
    void* handle_ = nullptr;
    QString error_;
};

} // namespace platform
