import QtQml

// The signed-in account as the shell shows it: the rail's avatar and the
// account menu. Empty texts while nobody is signed in.
QtObject {
    property string name
    property string email
    property string photoUrl
    // The account's interface-language code.
    property string uiLang
}
