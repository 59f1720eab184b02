#pragma once

#include <QKeyEvent>

namespace hourvane {

// Return, or the keypad's Enter, pressed without a modifier.
inline bool IsPlainEnter(const QKeyEvent &key) {
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier &&
           (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

// Escape pressed without a modifier. A window closes on one that reaches it:
// a control or a pop-up that takes Escape for itself keeps it.
inline bool IsPlainEscape(const QKeyEvent &key) {
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier && key.key() == Qt::Key_Escape;
}

} // namespace hourvane
