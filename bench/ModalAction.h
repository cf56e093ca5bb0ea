#pragma once

#include <functional>

class QDialog;

// Acts on the next modal dialog as soon as its modal loop runs, as a user who answers it at
// once would: the action gets the dialog (to accept it, or to choose a file first).
void onNextModal(std::function<void(QDialog*)> action);
