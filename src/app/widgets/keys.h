#pragma once

#include <QKeyEvent>

namespace hourvane {

// Return, or the keypad's Enter, pressed without a modifier.
inline bool IsPlainEnter(const QKeyEvent &key) {
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier &&
           (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

} // namespace hourvane
