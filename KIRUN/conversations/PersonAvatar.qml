import QtQuick
import Kirun.Design

// A person's avatar: square with the page's name and logo for someone
// else's page, round with the person's name otherwise (the look comes from
// the person's face or the row's roles).
Avatar {
    size: 40
}
