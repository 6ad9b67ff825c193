<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Backend</name>
    <message>
        <source>&gt; 0.3 mm (Avoid work-hardening!)</source>
        <translation>&gt; 0.3 mm (Kaltverfestigung vermeiden!)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n/v</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Messing</translation>
    </message>
    <message>
        <source>Carbide</source>
        <translation>Hartmetall (VHM/WSP)</translation>
    </message>
    <message>
        <source>Cast Iron</source>
        <translation>Gusseisen</translation>
    </message>
    <message>
        <source>Change Gears:</source>
        <translation>Wechselräder:</translation>
    </message>
    <message>
        <source>Cobalt (Co)</source>
        <translation>Kobalt (Co)</translation>
    </message>
    <message>
        <source>Cutting Speed Vc (m/min):</source>
        <translation>Schnittgeschwindigkeit Vc:</translation>
    </message>
    <message>
        <source>Depth of Cut Recommendations (Ap)</source>
        <translation>Zustellungsempfehlungen (Ap)</translation>
    </message>
    <message>
        <source>Diameter (mm):</source>
        <translation>Durchmesser (mm):</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>Drill Diameter (mm):</source>
        <translation>Bohrerdurchmesser (mm):</translation>
    </message>
    <message>
        <source>Drill Type:</source>
        <translation>Bohrertyp:</translation>
    </message>
    <message>
        <source>Drilling</source>
        <translation>Bohren</translation>
    </message>
    <message>
        <source>Feed (mm/rev):</source>
        <translation>Vorschub (mm/U):</translation>
    </message>
    <message>
        <source>Feed Levers:</source>
        <translation>Vorschub-Hebel:</translation>
    </message>
    <message>
        <source>Feed Rate (mm/min):</source>
        <translation>Vorschubgeschw. (mm/min):</translation>
    </message>
    <message>
        <source>Finishing Pass:</source>
        <translation>Schlichten:</translation>
    </message>
    <message>
        <source>HSS</source>
        <translation>HSS</translation>
    </message>
    <message>
        <source>Lever Settings:</source>
        <translation>Hebelstellung:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Werkstoff:</translation>
    </message>
    <message>
        <source>Mild Steel</source>
        <translation>Baustahl</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Pitch Value</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Roughing Pass:</source>
        <translation>Schruppen:</translation>
    </message>
    <message>
        <source>Speeds &amp; Feeds</source>
        <translation>Schnittdaten</translation>
    </message>
    <message>
        <source>Speeds &amp; Feeds Calculator</source>
        <translation>Schnittdatenrechner</translation>
    </message>
    <message>
        <source>Spindle Speed (RPM):</source>
        <translation>Drehzahl (U/min):</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Edelstahl (V2A/V4A)</translation>
    </message>
    <message>
        <source>Tailstock Drilling Speeds</source>
        <translation>Bohrdrehzahlen (Reitstock)</translation>
    </message>
    <message>
        <source>This software is provided &apos;as is&apos; without warranty of any kind.
The author is not responsible for any damage, machine crashes, or incorrect results.
The operator is solely responsible for verifying all calculations and using safe machining practices.</source>
        <translation>Diese Software wird &quot;wie besehen&quot; und ohne jegliche Gewährleistung bereitgestellt.
Der Autor übernimmt keine Verantwortung für Schäden, Maschinencrashs oder fehlerhafte Ergebnisse.
Der Bediener ist allein dafür verantwortlich, alle Berechnungen zu überprüfen und sichere Zerspanungspraktiken anzuwenden.</translation>
    </message>
    <message>
        <source>Thread Gears</source>
        <translation>Gewindeschneiden</translation>
    </message>
    <message>
        <source>Thread Type</source>
        <translation>Gewindeart</translation>
    </message>
    <message>
        <source>Tooling:</source>
        <translation>Werkzeug:</translation>
    </message>
    <message>
        <source>Haskord Pelvaro Thread Settings</source>
        <translation>Haskord Pelvaro Gewindeeinstellungen</translation>
    </message>
    <message>
        <source>Haskord Thread Settings &amp; Speeds</source>
        <translation>Haskord Gewinde &amp; Vorschübe</translation>
    </message>
</context>
</TS>
