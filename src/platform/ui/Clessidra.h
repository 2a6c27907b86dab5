#pragma once
// The hourglass pointer for as long as the object lives.
#include <QGuiApplication>
#include <QWidget>

namespace talmor {

struct Clessidra {
    Clessidra() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { QGuiApplication::restoreOverrideCursor(); }
    Clessidra(const Clessidra &) = delete;
    Clessidra &operator=(const Clessidra &) = delete;
};

// The normal pointer on a window when the object ends: a command that set the window's hourglass
// gives it back when it ends, also when it fails.
struct PuntatoreNormale {
    QWidget &w;
    ~PuntatoreNormale() { w.setCursor(Qt::ArrowCursor); }
};

}  // namespace talmor
