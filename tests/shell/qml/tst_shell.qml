import QtQuick
import QtQuick.Controls
import QtTest
import Kirun
import Kirun.Design
import ShellTest

// The root view over a stand-in root model: one screen per phase, the shell
// with its rail and account menu, the interface language and its direction.
Item {
    id: root

    width: 1180
    height: 800

    // Stands in for the root model with the members the views read.
    QtObject {
        id: app
        // launching, signedOut, setup, home, unreachable
        property int phase: 3
        property string unreachableReason: ""
        property bool hasUser: true
        property string userName: "Anna Lee"
        property string userEmail: "anna.lee@example.com"
        property string userPhotoUrl: ""
        property string userUiLang: "en"
        property bool userOnboarded: true
        property string choosingLanguage: ""
        property string pendingRoom: ""
        property string homeRoom: phase === 3 ? pendingRoom : ""
        onHomeRoomChanged: pendingRoom = homeRoom
        property string homeNick: ""
        property int starts: 0
        property int launches: 0
        function launchNow() {
            launches++;
        }
        function tryAgain() {
            starts++;
        }
        function requestSignOut() {
            hasUser = false;
            phase = 1;
        }
        function setLanguage(code) {
            userUiLang = code;
        }
    }

    // The link room's own screens are tested with the guest screens.
    Component {
        id: testLinkRoom
        Rectangle {
            objectName: "linkRoomCode"
            required property string coverItem
            MouseArea {
                objectName: "linkRoomClose"
                anchors.fill: parent
                onClicked: CloseWindow.close()
            }
        }
    }

    // The interface language, recording what the account menu saves.
    RecordingLanguage {
        id: recordingLanguage
    }

    SignalSpy {
        id: linkRoomClosed
        target: rootView
        signalName: "linkRoomClosed"
    }

    RootView {
        id: rootView
        anchors.fill: parent
        app: app
        language: recordingLanguage
    }

    // A root model whose launch fails before the first frame, as without a
    // keyring: signed out, then unreachable at once.
    Component {
        id: failingLaunchApp
        QtObject {
            property int phase: 1
            property string unreachableReason: ""
            property bool hasUser: false
            property bool userOnboarded: false
            property string userUiLang: ""
            property string choosingLanguage: ""
            property int starts: 0
            function launchNow() {
                phase = 4;
            }
            function tryAgain() {
                starts++;
            }
        }
    }
    Component {
        id: freshRootView
        RootView {
            anchors.fill: parent
        }
    }

    Component {
        id: modalCard
        Rectangle {
            objectName: "shellModalCard"
            implicitWidth: 360
            implicitHeight: 200
            color: "transparent"
            Text {
                anchors.centerIn: parent
                text: "A card"
                font.family: "Manrope"
                font.pixelSize: 17
            }
        }
    }

    MacStageView {
        id: stage
        anchors.fill: parent
    }

    TestCase {
        id: test
        name: "Shell"
        when: windowShown

        function shell() {
            return findChild(rootView.currentScreen, "shellSection") ? rootView.currentScreen.shell : null;
        }

        function save(name) {
            // The window's content with its overlay (popovers) included.
            const content = root.Window.contentItem;
            let done = false;
            content.grabToImage(result => {
                result.saveToFile(screens.path(name));
                done = true;
            });
            tryVerify(() => done, 5000);
        }

        function init() {
            app.phase = 3;
            app.unreachableReason = "";
            app.starts = 0;
            app.pendingRoom = "";
            app.hasUser = true;
            app.userUiLang = "en";
            recordingLanguage.chosen = [];
            tryCompare(stage, "visible", false);
            tryVerify(() => shell() !== null);
            rootView.currentScreen.session.tab = HomeTab.Calls;
            tryCompare(rootView.currentScreen, "opacity", 1);
        }

        function test_phaseScreensCrossFade() {
            app.phase = 4;
            // The incoming screen fades in over a quarter second.
            tryVerify(() => findChild(rootView.currentScreen, "tryAgain") !== null);
            verify(rootView.currentScreen.opacity < 1);
            tryCompare(rootView.currentScreen, "opacity", 1, 1000);
            save("no-connection");

            mouseClick(findChild(rootView.currentScreen, "tryAgain"));
            compare(app.starts, 1);

            app.phase = 1;
            tryCompare(rootView.currentScreen, "objectName", "phase_welcome");
            // Launching and signed out are one and the same welcome screen.
            const welcome = rootView.currentScreen;
            app.phase = 0;
            wait(50);
            compare(rootView.currentScreen, welcome);
        }

        function test_aScreenNeverDrawnGivesWayAtOnce() {
            // The welcome screen is replaced before any frame drew it: the
            // unreachable screen shows at once, with nothing fading out.
            const failing = createTemporaryObject(failingLaunchApp, root);
            const view = createTemporaryObject(freshRootView, root, { "app": failing, "language": recordingLanguage });
            verify(findChild(view.currentScreen, "unreachableTitle") !== null);
            compare(view.currentScreen.opacity, 1);
            compare(view.leavingScreen, null);
            // Its button comes once the window has drawn it.
            tryVerify(() => findChild(view.currentScreen, "tryAgain") !== null);
        }

        function test_aKeychainProblemSaysSoInsteadOfNoConnection() {
            app.unreachableReason = "The secure storage is locked or unavailable. Unlock your keyring and try again.";
            app.phase = 4;
            tryVerify(() => findChild(rootView.currentScreen, "tryAgain") !== null);
            tryCompare(rootView.currentScreen, "opacity", 1, 1000);
            compare(findChild(rootView.currentScreen, "unreachableTitle").text, app.unreachableReason);
            save("keychain-unavailable");
            mouseClick(findChild(rootView.currentScreen, "tryAgain"));
            compare(app.starts, 1);
        }

        function test_railSwitchesSectionsAndPicturesInEnglishAndArabic() {
            for (const language of ["en", "ar"]) {
                app.setLanguage(language);
                compare(rootView.interfaceLanguage, language);
                // Re-translation rebuilds the rail's entries.
                wait(100);
                const tabs = { "calls": HomeTab.Calls, "conversations": HomeTab.Conversations, "page": HomeTab.Page,
                               "profile": HomeTab.Profile };
                for (const tab in tabs) {
                    mouseClick(findChild(rootView.currentScreen, "railItem_" + tab));
                    compare(rootView.currentScreen.session.tab, tabs[tab]);
                    wait(400);
                    save("shell-" + tab + "-" + language);
                }
            }
        }

        function test_arabicMirrorsTheShellAndTextsFollowTheLanguage() {
            const settings = findChild(rootView.currentScreen, "railItem_profile");
            const rail = rootView.currentScreen.shell.rail;
            compare(rail.mapToItem(root, 0, 0).x, 0);
            compare(findChild(rail, "railItem_profile").title, "Settings");

            app.setLanguage("ar");
            verify(rootView.rightToLeft);
            compare(rail.mapToItem(root, 0, 0).x, root.width - rail.width);
            compare(findChild(rail, "railItem_profile").title, "الإعدادات");
            verify(settings);

            app.setLanguage("ru");
            verify(!rootView.rightToLeft);
            compare(rail.mapToItem(root, 0, 0).x, 0);
            compare(findChild(rail, "railItem_profile").title, "Настройки");
        }

        function test_accountMenuSavesOnlyAChangeAndSignsOut() {
            const rail = rootView.currentScreen.shell.rail;
            mouseClick(findChild(rail, "railAvatar"));
            const popover = findChild(rail, "accountPopover");
            tryCompare(popover, "opened", true);
            compare(findChild(popover.contentItem, "accountName").text, "Anna Lee");
            wait(200);
            save("account-popover");

            const picker = findChild(popover.contentItem, "languagePicker");
            compare(picker.currentValue, "en");
            // The menu lists the languages by their own names; choosing the
            // one already selected sends nothing, another is saved.
            const chooseRow = code => {
                mouseClick(picker);
                tryVerify(() => picker.popup.opened);
                const rows = picker.popup.contentItem;
                const languages = recordingLanguage.interfaceLanguages;
                tryCompare(rows, "count", languages.length);
                let chosen = -1;
                for (let i = 0; i < languages.length; ++i) {
                    rows.positionViewAtIndex(i, ListView.Contain);
                    const row = rows.itemAtIndex(i);
                    verify(row !== null, "row " + i);
                    compare(row.text, languages[i].native);
                    if (languages[i].code === code)
                        chosen = i;
                }
                rows.positionViewAtIndex(chosen, ListView.Contain);
                waitForRendering(rows);
                if (code === "ru")
                    save("account-language-menu");
                mouseClick(rows.itemAtIndex(chosen));
                tryVerify(() => !picker.popup.visible);
            };
            chooseRow("en");
            compare(recordingLanguage.chosen, []);
            chooseRow("ru");
            compare(recordingLanguage.chosen, ["ru"]);

            // Settings selects the section and closes the popover.
            mouseClick(findChild(popover.contentItem, "settingsItem"));
            tryCompare(popover, "opened", false);
            compare(rootView.currentScreen.session.tab, HomeTab.Profile);

            mouseClick(findChild(rail, "railAvatar"));
            tryCompare(popover, "opened", true);
            mouseClick(findChild(popover.contentItem, "signOutItem"));
            tryCompare(popover, "opened", false);
            compare(app.phase, 1);
            tryCompare(rootView.currentScreen, "objectName", "phase_welcome");
        }

        function test_accountPopoverStaysInsideTheWindow_data() {
            return [{ "tag": "en", "language": "en" }, { "tag": "ar", "language": "ar" }];
        }

        function test_accountPopoverStaysInsideTheWindow(data) {
            app.setLanguage(data.language);
            tryCompare(rootView, "rightToLeft", data.language === "ar");
            tryVerify(() => shell() !== null);
            const rail = rootView.currentScreen.shell.rail;
            mouseClick(findChild(rail, "railAvatar"));
            const popover = findChild(rail, "accountPopover");
            tryCompare(popover, "opened", true);
            wait(200);
            const box = popover.background.mapToItem(root.Window.contentItem, 0, 0);
            verify(box.x >= 0, "left edge " + box.x);
            verify(box.y >= 0, "top edge " + box.y);
            verify(box.x + popover.width <= root.width, "right edge " + (box.x + popover.width));
            verify(box.y + popover.height <= root.height, "bottom edge " + (box.y + popover.height));
            // The same distance from the rail's outer edge in both directions.
            const inset = data.language === "ar" ? root.width - (box.x + popover.width) : box.x;
            compare(inset, 21 + 38 + 10);
            // Its content follows the direction: the avatar on the leading side,
            // the picker showing the account's language.
            const name = findChild(popover.contentItem, "accountName").mapToItem(root.Window.contentItem, 0, 0);
            const photo = findChild(popover.contentItem, "accountAvatar").mapToItem(root.Window.contentItem, 0, 0);
            compare(name.x < photo.x, data.language === "ar");
            compare(findChild(popover.contentItem, "languagePicker").currentValue, data.language);
            if (data.language === "ar")
                save("account-popover-ar");
            popover.close();
            tryCompare(popover, "opened", false);
            app.setLanguage("en");
        }

        function test_aLinkRoomCoversTheWindowAndClosingReloadsCalls() {
            rootView.currentScreen.linkRoomScreen = testLinkRoom;
            app.pendingRoom = "abcdefghjk";
            tryCompare(MacStage, "showing", true);
            tryVerify(() => findChild(root, "linkRoomCode") !== null);
            compare(findChild(root, "linkRoomCode").coverItem, "abcdefghjk");
            tryCompare(stage, "opacity", 1);
            linkRoomClosed.clear();
            mouseClick(findChild(root, "linkRoomClose"));
            compare(app.pendingRoom, "");
            compare(linkRoomClosed.count, 1);
            compare(MacStage.showing, false);
        }

        function test_theLaunchRunsOnceTheRootViewShows() {
            compare(app.launches, 1);
        }

        function test_aModalFromTheShellCoversTheRailToo() {
            const shell = rootView.currentScreen.shell;
            let closes = 0;
            shell.modals.present(modalCard, () => closes++);
            const layer = findChild(shell, "shellModalLayer");
            tryCompare(layer, "opacity", 1);
            tryVerify(() => findChild(layer, "shellModalCard") !== null);
            wait(100);
            save("shell-modal");

            // A click on the rail reaches the layer's backdrop, not the rail.
            mouseClick(findChild(rootView.currentScreen, "railItem_page"));
            compare(rootView.currentScreen.session.tab, HomeTab.Calls);
            compare(shell.modals.isOpen, false);
            compare(closes, 1);
            tryCompare(layer, "visible", false);
        }

        function test_logoGoesBackToCalls() {
            rootView.currentScreen.session.tab = HomeTab.Page;
            mouseClick(findChild(rootView.currentScreen, "railLogo"));
            compare(rootView.currentScreen.session.tab, HomeTab.Calls);
        }

        function test_aRegisteredSectionAppearsInTheRailAndGetsTheSessionAndModals() {
            SectionFixture.useTestSections(Qt.resolvedUrl("TestSection.qml"));
            const screen = rootView.currentScreen;
            tryVerify(() => findChild(screen, "railItem_page") !== null);
            verify(findChild(screen, "railItem_conversations") === null);
            compare(findChild(screen, "railItem_page").title, "Test section");

            mouseClick(findChild(screen, "railItem_page"));
            compare(screen.session.tab, HomeTab.Page);
            const section = findChild(screen, "testSection");
            verify(section !== null);
            compare(section.session, screen.session);
            compare(section.modals, screen.shell.modals);

            SectionFixture.useAppSections();
            tryVerify(() => findChild(screen, "railItem_conversations") !== null);
            screen.session.tab = HomeTab.Calls;
            tryVerify(() => findChild(screen, "testSection") === null);
        }
    }
}
