/*
 * Owns one dlopen handle, which the moves hand over and unload() closes. Addresses from symbol()
 * hold only while the library stays loaded, so they must not be used after unload() or another
 * load().
 */
#include "DynamicLibrary.h"

#include <QDir>
#include <QFile>
#include <dlfcn.h>
#include <utility>

namespace platform {

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_)) {}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
    // Moving onto itself would otherwise unload the library it is to keep.
    if (this != &other) {
        unload();
        handle_ = std::exchange(other.handle_, nullptr);
        error_ = std::move(other.error_);
    }
    return *this;
}

bool DynamicLibrary::load(const QString& absolutePath) {
    unload();
    error_.clear();
    if (!QDir::isAbsolutePath(absolutePath)) {
        error_ = QStringLiteral("Not an absolute library path: %1").arg(absolutePath);
        return false;
    }
    // RTLD_NOW resolves undefined functions here, so a missing one fails the load instead of a
    // later call; RTLD_LOCAL keeps the symbols out of libraries loaded later.
    handle_ = dlopen(QFile::encodeName(absolutePath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = dlerror();
        error_ = reason ? QString::fromLocal8Bit(reason) : QStringLiteral("Cannot load %1").arg(absolutePath);
        return false;
    }
    return true;
}

void DynamicLibrary::unload() {
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
}

void* DynamicLibrary::symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

} // namespace platform
