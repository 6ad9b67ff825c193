import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Controls.Material

ApplicationWindow {
    id: window

    // Refills the pitch list of the selected thread type and shows the setting of its first
    // pitch, exactly once. Replacing the model keeps the combo's index, so the selected text
    // can pass through a pitch of the new list before the first one is selected; the pitch
    // list's own handler stays quiet meanwhile and the setting is shown here.
    function updateValues() {
        valueCombo.refilling = true
        valueCombo.model = backend.getValuesForCategory(categoryCombo.currentText)
        valueCombo.currentIndex = 0
        valueCombo.refilling = false
        updateResult()
    }

    function updateResult() {
        if (valueCombo.currentText === "")
            return
        var setting = backend.getSetting(categoryCombo.currentText, valueCombo.currentText)
        gearsText.text = setting.gears
        var levers = setting.levers
        if (!levers) {
            leversText.text = "N/A"
            return
        }
        // Spread out so the operator can read the code off at arm's length: "AZE 5HK"
        // becomes "A  Z  E   -   5  H  K".
        var groups = levers.split(" ")
        leversText.text = groups.length === 2
                ? groups[0].split("").join("  ") + "   -   " + groups[1].split("").join("  ")
                : levers
    }

    function updateMachining() {
        // A German operator types a decimal comma: the first one is read as the point.
        var diameter = parseFloat(diameterInput.text.replace(",", "."))
        var feed = parseFloat(feedInput.text.replace(",", "."))
        if (isNaN(diameter) || isNaN(feed)) {
            resRPM.text = "-"
            resFeed.text = "-"
            resVc.text = "-"
            resFeedLevers.text = "-"
            resRough.text = "-"
            resFinish.text = "-"
            return
        }
        // The backend knows the materials by their English names, whatever the display
        // language; the list is in the order of the combo box.
        var material = ["Stainless Steel", "Mild Steel", "Aluminum", "Brass", "Cast Iron",
                        "Other"][materialCombo.currentIndex] || "Other"
        var result = backend.calculateMachiningParams(material, radioCarbide.checked, diameter, feed)
        resRPM.text = result.rpm === "-" ? "-" : result.rpm + " RPM"
        resFeed.text = result.feedRate === "-" ? "-" : result.feedRate + " mm/min"
        resVc.text = result.vc === "-" ? "-" : result.vc + " m/min"
        var levers = result.feedLevers
        var groups = levers.split(" ")
        if (levers === "")
            resFeedLevers.text = "-"
        else if (groups.length === 2 && groups[0].length === 3 && groups[1].length === 3)
            resFeedLevers.text = groups[0].split("").join("  ") + "   -   " + groups[1].split("").join("  ")
        else
            resFeedLevers.text = levers
        resRough.text = result.roughingDepth
        resFinish.text = result.finishingDepth
    }

    function updateDrilling() {
        var diameter = parseFloat(drillDiameterInput.text.replace(",", "."))
        if (isNaN(diameter)) {
            resDrillRPM.text = "-"
            resDrillVc.text = "-"
            return
        }
        var material = ["Stainless Steel", "Mild Steel", "Aluminum", "Brass", "Cast Iron",
                        "Other"][drillMaterialCombo.currentIndex] || "Other"
        var result = backend.calculateDrillingParams(material, radioDrillCobalt.checked, diameter)
        resDrillRPM.text = result.rpm === "-" ? "-" : result.rpm + " RPM"
        resDrillVc.text = result.vc === "-" ? "-" : result.vc + " m/min"
    }

    visible: true
    width: 750
    height: 600
    minimumWidth: 700
    minimumHeight: 600
    title: qsTr("Haskord Thread Settings & Speeds")

    Material.theme: Material.Dark
    Material.accent: "#68825B"

    Dialog {
        id: disclaimerDialog

        title: qsTr("Disclaimer")
        modal: true
        anchors.centerIn: parent
        standardButtons: Dialog.Ok
        closePolicy: Popup.NoAutoClose

        Label {
            text: qsTr("This software is provided 'as is' without warranty of any kind.\nThe author is not responsible for any damage, machine crashes, or incorrect results.\nThe operator is solely responsible for verifying all calculations and using safe machining practices.")
            wrapMode: Label.WordWrap
            width: 400
            font.pixelSize: 14
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: tabBar

            Layout.fillWidth: true

            TabButton {
                text: qsTr("Thread Gears")
            }
            TabButton {
                // A lone "&" would be taken for a keyboard mnemonic and vanish from the tab.
                text: qsTr("Speeds & Feeds").replace("&", "&&")
            }
            TabButton {
                text: qsTr("Drilling")
            }
        }

        StackLayout {
            currentIndex: tabBar.currentIndex
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Thread tab
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScrollView {
                    id: sv1

                    anchors.fill: parent
                    contentWidth: Math.max(availableWidth, 650)
                    clip: true
                    ScrollBar.vertical.policy: ScrollBar.AsNeeded

                    ColumnLayout {
                        width: Math.max(parent.width, 650)
                        spacing: 40

                        Item {
                            Layout.preferredHeight: 45
                        }

                        Label {
                            text: qsTr("Haskord Pelvaro Thread Settings")
                            font.pixelSize: 28
                            font.bold: true
                            color: Material.accent
                            Layout.alignment: Qt.AlignHCenter
                        }

                        RowLayout {
                            spacing: 40
                            Layout.alignment: Qt.AlignHCenter

                            ColumnLayout {
                                spacing: 8

                                Label {
                                    text: qsTr("Thread Type")
                                    font.pixelSize: 16
                                    color: "#AAAAAA"
                                }
                                ComboBox {
                                    id: categoryCombo

                                    // Fetched once: a retranslation re-evaluates only the
                                    // bindings that hold translated texts, so the selection
                                    // stays across language switches.
                                    model: backend.getCategories()
                                    Layout.preferredWidth: 200

                                    onCurrentTextChanged: window.updateValues()
                                }
                            }

                            ColumnLayout {
                                spacing: 8

                                Label {
                                    text: qsTr("Pitch Value")
                                    font.pixelSize: 16
                                    color: "#AAAAAA"
                                }
                                ComboBox {
                                    id: valueCombo

                                    property bool refilling: false

                                    Layout.preferredWidth: 200

                                    onCurrentTextChanged: if (!valueCombo.refilling) window.updateResult()
                                }
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 120
                            Layout.margins: 20
                            color: Qt.rgba(1, 1, 1, 0.05)
                            border.color: Qt.rgba(1, 1, 1, 0.1)
                            border.width: 1
                            radius: 8

                            ColumnLayout {
                                anchors.centerIn: parent
                                spacing: 20

                                RowLayout {
                                    spacing: 20

                                    Label {
                                        text: qsTr("Change Gears:")
                                        font.pixelSize: 20
                                        color: "#AAAAAA"
                                    }
                                    Label {
                                        id: gearsText

                                        text: "N/A"
                                        font.pixelSize: 24
                                        font.bold: true
                                    }
                                }

                                RowLayout {
                                    spacing: 20

                                    Label {
                                        text: qsTr("Lever Settings:")
                                        font.pixelSize: 20
                                        color: "#AAAAAA"
                                    }
                                    Label {
                                        id: leversText

                                        text: "N/A"
                                        font.pixelSize: 24
                                        font.bold: true
                                        color: Material.accent
                                    }
                                }
                            }
                        }

                        Item {
                            Layout.preferredHeight: 80
                        }
                    }
                }
            }

            // Speeds and feeds tab
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScrollView {
                    id: sv2

                    anchors.fill: parent
                    contentWidth: Math.max(availableWidth, 650)
                    clip: true
                    ScrollBar.vertical.policy: ScrollBar.AsNeeded

                    ColumnLayout {
                        width: Math.max(parent.width, 650)
                        spacing: 20

                        Item {
                            Layout.preferredHeight: 45
                        }

                        Label {
                            text: qsTr("Speeds & Feeds Calculator")
                            font.pixelSize: 28
                            font.bold: true
                            color: Material.accent
                            Layout.alignment: Qt.AlignHCenter
                        }

                        GridLayout {
                            columns: 2
                            columnSpacing: 20
                            rowSpacing: 15
                            Layout.margins: 20
                            Layout.fillWidth: true

                            Label {
                                text: qsTr("Material:")
                                font.bold: true
                            }
                            ComboBox {
                                id: materialCombo

                                model: [qsTr("Stainless Steel"), qsTr("Mild Steel"), qsTr("Aluminum"),
                                        qsTr("Brass"), qsTr("Cast Iron"), qsTr("Other")]
                                Layout.fillWidth: true

                                onCurrentTextChanged: window.updateMachining()
                            }

                            Label {
                                text: qsTr("Tooling:")
                                font.bold: true
                            }
                            RowLayout {
                                RadioButton {
                                    id: radioCarbide

                                    text: qsTr("Carbide")
                                    checked: true

                                    onCheckedChanged: window.updateMachining()
                                }
                                RadioButton {
                                    id: radioHSS

                                    text: qsTr("HSS")

                                    onCheckedChanged: window.updateMachining()
                                }
                            }

                            Label {
                                text: qsTr("Diameter (mm):")
                                font.bold: true
                            }
                            TextField {
                                id: diameterInput

                                property string typedText: ""

                                text: "20.0"
                                validator: DoubleValidator {
                                    bottom: 0.1
                                    top: 1000.0
                                    locale: "C"
                                    notation: DoubleValidator.StandardNotation
                                }
                                Layout.fillWidth: true

                                // The field's own correction, on Enter or Return and on leaving it, reads a comma
                                // as a digit-group separator and would turn 2,5 into 25. The
                                // operator means a decimal comma: commit the number the page
                                // computes with instead.
                                Keys.onPressed: (event) => {
                                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                                        diameterInput.text = diameterInput.text.replace(",", ".").split(",")[0]
                                    event.accepted = false
                                }
                                onTextChanged: {
                                    var typed = diameterInput.typedText
                                    if (!diameterInput.activeFocus && typed.indexOf(",") !== -1
                                            && Number(diameterInput.text) === Number(typed.split(",").join(""))) {
                                        diameterInput.text = typed.replace(",", ".").split(",")[0]
                                        return
                                    }
                                    diameterInput.typedText = diameterInput.text
                                    window.updateMachining()
                                }
                            }

                            Label {
                                text: qsTr("Feed (mm/rev):")
                                font.bold: true
                            }
                            TextField {
                                id: feedInput

                                property string typedText: ""

                                text: "0.15"
                                validator: DoubleValidator {
                                    bottom: 0.01
                                    top: 5.0
                                    locale: "C"
                                    notation: DoubleValidator.StandardNotation
                                }
                                Layout.fillWidth: true

                                // The field's own correction, on Enter or Return and on leaving it, reads a comma
                                // as a digit-group separator and would turn 2,5 into 25. The
                                // operator means a decimal comma: commit the number the page
                                // computes with instead.
                                Keys.onPressed: (event) => {
                                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                                        feedInput.text = feedInput.text.replace(",", ".").split(",")[0]
                                    event.accepted = false
                                }
                                onTextChanged: {
                                    var typed = feedInput.typedText
                                    if (!feedInput.activeFocus && typed.indexOf(",") !== -1
                                            && Number(feedInput.text) === Number(typed.split(",").join(""))) {
                                        feedInput.text = typed.replace(",", ".").split(",")[0]
                                        return
                                    }
                                    feedInput.typedText = feedInput.text
                                    window.updateMachining()
                                }
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 1
                            Layout.margins: 20
                            color: Qt.rgba(1, 1, 1, 0.1)
                        }

                        Label {
                            text: qsTr("Results")
                            font.pixelSize: 20
                            font.bold: true
                            color: Material.accent
                            Layout.leftMargin: 20
                        }

                        GridLayout {
                            columns: 2
                            columnSpacing: 40
                            rowSpacing: 10
                            Layout.margins: 20

                            Label {
                                text: qsTr("Spindle Speed (RPM):")
                                color: "#AAAAAA"
                            }
                            Label {
                                id: resRPM

                                text: "-"
                                font.bold: true
                                font.pixelSize: 18
                            }

                            Label {
                                text: qsTr("Feed Rate (mm/min):")
                                color: "#AAAAAA"
                            }
                            Label {
                                id: resFeed

                                text: "-"
                                font.bold: true
                                font.pixelSize: 18
                            }

                            Label {
                                text: qsTr("Cutting Speed Vc (m/min):")
                                color: "#AAAAAA"
                            }
                            Label {
                                id: resVc

                                text: "-"
                                font.bold: true
                                font.pixelSize: 18
                            }

                            Label {
                                text: qsTr("Feed Levers:")
                                color: "#AAAAAA"
                            }
                            Label {
                                id: resFeedLevers

                                text: "-"
                                font.bold: true
                                font.pixelSize: 18
                                color: Material.accent
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 1
                            Layout.margins: 20
                            color: Qt.rgba(1, 1, 1, 0.1)
                        }

                        Label {
                            text: qsTr("Depth of Cut Recommendations (Ap)")
                            font.pixelSize: 20
                            font.bold: true
                            color: Material.accent
                            Layout.leftMargin: 20
                        }

                        GridLayout {
                            columns: 2
                            columnSpacing: 40
                            rowSpacing: 10
                            Layout.margins: 20

                            Label {
                                text: qsTr("Roughing Pass:")
                                color: "#AAAAAA"
                            }
                            Label {
                                id: resRough

                                text: "-"
                                font.bold: true
                                font.pixelSize: 16
                            }

                            Label {
                                text: qsTr("Finishing Pass:")
                                color: "#AAAAAA"
                            }
                            Label {
                                id: resFinish

                                text: "-"
                                font.bold: true
                                font.pixelSize: 16
                            }
                        }

                        Item {
                            Layout.preferredHeight: 80
                        }
                    }
                }
            }

            // Drilling tab
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScrollView {
                    id: sv3

                    anchors.fill: parent
                    contentWidth: Math.max(availableWidth, 650)
                    clip: true
                    ScrollBar.vertical.policy: ScrollBar.AsNeeded

                    ColumnLayout {
                        width: Math.max(parent.width, 650)
                        spacing: 20

                        Item {
                            Layout.preferredHeight: 45
                        }

                        Label {
                            text: qsTr("Tailstock Drilling Speeds")
                            font.pixelSize: 28
                            font.bold: true
                            color: Material.accent
                            Layout.alignment: Qt.AlignHCenter
                        }

                        GridLayout {
                            columns: 2
                            columnSpacing: 20
                            rowSpacing: 15
                            Layout.margins: 20
                            Layout.fillWidth: true

                            Label {
                                text: qsTr("Material:")
                                font.bold: true
                            }
                            ComboBox {
                                id: drillMaterialCombo

                                model: [qsTr("Stainless Steel"), qsTr("Mild Steel"), qsTr("Aluminum"),
                                        qsTr("Brass"), qsTr("Cast Iron"), qsTr("Other")]
                                Layout.fillWidth: true

                                onCurrentTextChanged: window.updateDrilling()
                            }

                            Label {
                                text: qsTr("Drill Type:")
                                font.bold: true
                            }
                            RowLayout {
                                RadioButton {
                                    id: radioDrillHSS

                                    text: qsTr("HSS")
                                    checked: true

                                    onCheckedChanged: window.updateDrilling()
                                }
                                RadioButton {
                                    id: radioDrillCobalt

                                    text: qsTr("Cobalt (Co)")

                                    onCheckedChanged: window.updateDrilling()
                                }
                            }

                            Label {
                                text: qsTr("Drill Diameter (mm):")
                                font.bold: true
                            }
                            TextField {
                                id: drillDiameterInput

                                property string typedText: ""

                                text: "10.0"
                                validator: DoubleValidator {
                                    bottom: 0.1
                                    top: 1000.0
                                    locale: "C"
                                    notation: DoubleValidator.StandardNotation
                                }
                                Layout.fillWidth: true

                                // The field's own correction, on Enter or Return and on leaving it, reads a comma
                                // as a digit-group separator and would turn 2,5 into 25. The
                                // operator means a decimal comma: commit the number the page
                                // computes with instead.
                                Keys.onPressed: (event) => {
                                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                                        drillDiameterInput.text = drillDiameterInput.text.replace(",", ".").split(",")[0]
                                    event.accepted = false
                                }
                                onTextChanged: {
                                    var typed = drillDiameterInput.typedText
                                    if (!drillDiameterInput.activeFocus && typed.indexOf(",") !== -1
                                            && Number(drillDiameterInput.text) === Number(typed.split(",").join(""))) {
                                        drillDiameterInput.text = typed.replace(",", ".").split(",")[0]
                                        return
                                    }
                                    drillDiameterInput.typedText = drillDiameterInput.text
                                    window.updateDrilling()
                                }
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 1
                            Layout.margins: 20
                            color: Qt.rgba(1, 1, 1, 0.1)
                        }

                        Label {
                            text: qsTr("Results")
                            font.pixelSize: 20
                            font.bold: true
                            color: Material.accent
                            Layout.leftMargin: 20
                        }

                        GridLayout {
                            columns: 2
                            columnSpacing: 40
                            rowSpacing: 10
                            Layout.margins: 20

                            Label {
                                text: qsTr("Spindle Speed (RPM):")
                                color: "#AAAAAA"
                            }
                            Label {
                                id: resDrillRPM

                                text: "-"
                                font.bold: true
                                font.pixelSize: 18
                            }

                            Label {
                                text: qsTr("Cutting Speed Vc (m/min):")
                                color: "#AAAAAA"
                            }
                            Label {
                                id: resDrillVc

                                text: "-"
                                font.bold: true
                                font.pixelSize: 18
                            }
                        }

                        Item {
                            Layout.preferredHeight: 80
                        }
                    }
                }
            }
        }

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Layout.margins: 15

            ComboBox {
                id: languageCombo

                model: ["Deutsch", "English", "Français", "Italiano"]
                currentIndex: 0

                // The catalogue is swapped and the window retranslated before setLanguage()
                // returns. Retranslating rebuilds both material lists, which drops their
                // selection, so it is put back before the two tabs are computed again.
                onActivated: {
                    var machiningMaterial = materialCombo.currentIndex
                    var drillingMaterial = drillMaterialCombo.currentIndex
                    backend.setLanguage(["de", "en", "fr", "it"][languageCombo.currentIndex])
                    window.updateValues()
                    materialCombo.currentIndex = machiningMaterial
                    drillMaterialCombo.currentIndex = drillingMaterial
                    window.updateMachining()
                    window.updateDrilling()
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Label {
                text: "v." + gitHash
                font.pixelSize: 11
                color: "#999999"
                Layout.alignment: Qt.AlignCenter
            }

            Item {
                Layout.fillWidth: true
            }

            Image {
                source: "../assets/logo.png"
                fillMode: Image.PreserveAspectFit
                opacity: 0.6
                Layout.preferredWidth: 150

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    hoverEnabled: true

                    onEntered: parent.opacity = 1.0
                    onExited: parent.opacity = 0.6
                    onClicked: Qt.openUrlExternally("https://example.com/")
                }
            }
        }
    }

    Label {
        id: scrollIndicator

        property var activeSv: tabBar.currentIndex === 0 ? sv1
                             : tabBar.currentIndex === 1 ? sv2
                             : tabBar.currentIndex === 2 ? sv3
                             : null
        property var vBar: scrollIndicator.activeSv ? scrollIndicator.activeSv.ScrollBar.vertical : null

        text: "\u25BC"
        font.pixelSize: 24
        color: Material.accent
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
        anchors.horizontalCenter: parent.horizontalCenter
        z: 999
        // Both subtractions in this order: at a size of exactly 0.99 the hint still shows at
        // the top, as the operator expects of a page that has a little more below.
        visible: scrollIndicator.vBar !== null && scrollIndicator.vBar.size < 1.0
                 && scrollIndicator.vBar.position < (1.0 - scrollIndicator.vBar.size) - 0.01
        opacity: scrollIndicator.visible ? 0.8 : 0.0

        Behavior on opacity {
            NumberAnimation {
                duration: 300
            }
        }

        // No start values: a bounce stopped halfway resumes from where it stood.
        SequentialAnimation on anchors.bottomMargin {
            loops: Animation.Infinite
            running: scrollIndicator.visible

            NumberAnimation {
                to: 70
                duration: 500
                easing.type: Easing.InOutQuad
            }
            NumberAnimation {
                to: 80
                duration: 500
                easing.type: Easing.InOutQuad
            }
        }

        MouseArea {
            anchors.fill: parent
            anchors.margins: -20
            cursorShape: Qt.PointingHandCursor

            onClicked: {
                var bar = scrollIndicator.vBar
                if (bar)
                    bar.position = Math.min(bar.position + 0.3, 1.0 - bar.size)
            }
        }
    }

    Component.onCompleted: {
        updateValues()
        updateMachining()
        updateDrilling()
        disclaimerDialog.open()
    }
}
