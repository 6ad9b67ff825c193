<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Backend</name>
    <message>
        <source>&gt; 0.3 mm (Avoid work-hardening!)</source>
        <translation>&gt; 0.3 mm (Éviter l&apos;écrouissage !)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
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
        <translation>Laiton</translation>
    </message>
    <message>
        <source>Carbide</source>
        <translation>Carbure</translation>
    </message>
    <message>
        <source>Cast Iron</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Change Gears:</source>
        <translation>Pignons de rechange:</translation>
    </message>
    <message>
        <source>Cobalt (Co)</source>
        <translation>Cobalt (Co)</translation>
    </message>
    <message>
        <source>Cutting Speed Vc (m/min):</source>
        <translation>Vitesse de coupe Vc:</translation>
    </message>
    <message>
        <source>Depth of Cut Recommendations (Ap)</source>
        <translation>Recommandations de profondeur (Ap)</translation>
    </message>
    <message>
        <source>Diameter (mm):</source>
        <translation>Diamètre (mm):</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Avis de non-responsabilité</translation>
    </message>
    <message>
        <source>Drill Diameter (mm):</source>
        <translation>Diamètre du foret (mm) :</translation>
    </message>
    <message>
        <source>Drill Type:</source>
        <translation>Type de foret :</translation>
    </message>
    <message>
        <source>Drilling</source>
        <translation>Perçage</translation>
    </message>
    <message>
        <source>Feed (mm/rev):</source>
        <translation>Avance (mm/tr):</translation>
    </message>
    <message>
        <source>Feed Levers:</source>
        <translation>Leviers d&apos;avance:</translation>
    </message>
    <message>
        <source>Feed Rate (mm/min):</source>
        <translation>Vitesse d&apos;avance (mm/min):</translation>
    </message>
    <message>
        <source>Finishing Pass:</source>
        <translation>Finition:</translation>
    </message>
    <message>
        <source>HSS</source>
        <translation>HSS</translation>
    </message>
    <message>
        <source>Lever Settings:</source>
        <translation>Réglage des leviers:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Matériau:</translation>
    </message>
    <message>
        <source>Mild Steel</source>
        <translation>Acier doux</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Pitch Value</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Roughing Pass:</source>
        <translation>Ébauche:</translation>
    </message>
    <message>
        <source>Speeds &amp; Feeds</source>
        <translation>Vitesses &amp; Avances</translation>
    </message>
    <message>
        <source>Speeds &amp; Feeds Calculator</source>
        <translation>Calculateur de Coupe</translation>
    </message>
    <message>
        <source>Spindle Speed (RPM):</source>
        <translation>Vitesse de broche (tr/min):</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Acier Inoxydable</translation>
    </message>
    <message>
        <source>Tailstock Drilling Speeds</source>
        <translation>Vitesses de perçage (Contre-pointe)</translation>
    </message>
    <message>
        <source>This software is provided &apos;as is&apos; without warranty of any kind.
The author is not responsible for any damage, machine crashes, or incorrect results.
The operator is solely responsible for verifying all calculations and using safe machining practices.</source>
        <translation>Ce logiciel est fourni &quot;tel quel&quot; sans garantie d&apos;aucune sorte.
L&apos;auteur n&apos;est pas responsable des dommages, des pannes de machine ou des résultats incorrects.
L&apos;opérateur est seul responsable de la vérification de tous les calculs et de l&apos;utilisation de pratiques d&apos;usinage sûres.</translation>
    </message>
    <message>
        <source>Thread Gears</source>
        <translation>Filetages</translation>
    </message>
    <message>
        <source>Thread Type</source>
        <translation>Type de filetage</translation>
    </message>
    <message>
        <source>Tooling:</source>
        <translation>Outil:</translation>
    </message>
    <message>
        <source>Haskord Pelvaro Thread Settings</source>
        <translation>Réglages Filetage Haskord Pelvaro</translation>
    </message>
    <message>
        <source>Haskord Thread Settings &amp; Speeds</source>
        <translation>Haskord Réglages Filetage &amp; Vitesses</translation>
    </message>
</context>
</TS>
