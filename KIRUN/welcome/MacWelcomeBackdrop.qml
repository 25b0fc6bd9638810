import QtQuick
import Kirun.Welcome

// The welcome screen's drawn ground: soft glows and a fading grid.
WelcomeBackdrop {
    clip: true
}
