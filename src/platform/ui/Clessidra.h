#pragma once
// The hourglass pointer for as long as the object lives.
#include <QGuiApplication>

namespace talmor {

struct Clessidra {
    Clessidra() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { QGuiApplication::restoreOverrideCursor(); }
    Clessidra(const Clessidra &) = delete;
    Clessidra &operator=(const Clessidra &) = delete;
};

}  // namespace talmor
