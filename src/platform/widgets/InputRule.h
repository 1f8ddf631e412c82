#pragma once

class QEvent;
class QObject;

// The one rule for the input of every control of every window, which the
// application object applies to each event before Qt delivers it, so that a
// control built later meets it too:
// - a list or spin takes the wheel only while it has the keyboard focus
//   (clicked or tabbed into); otherwise the wheel goes to the nearest
//   scrolling parent, so that turning the wheel over a window never changes
//   a choice unseen, and the control does not take the focus from the wheel;
// - a control that holds editable text (a text box, a spin, a list whose
//   entry is typed) ignores a paste, by key or by the middle button, of data
//   that holds no text. Qt's multi-line text boxes end the program on a
//   paste of data without any format, and elsewhere the empty text would
//   replace the selection: a spin whose text is selected would be emptied.
// True when the rule has dealt with the event, which then goes no further.
bool InputRuleTakes(QObject* receiver, QEvent* event);
