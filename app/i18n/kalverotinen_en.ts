<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Das Fenster im Vollbild öffnen.</source>
        <translation>Open the window full screen.</translation>
    </message>
    <message>
        <source>Textgröße der Szenentexte in Prozent: 100, 150 oder 200 (auch für --snapshot).</source>
        <translation>Size of the scene texts in percent: 100, 150 or 200 (also for --snapshot).</translation>
    </message>
    <message>
        <source>PROZENT</source>
        <translation>PERCENT</translation>
    </message>
    <message>
        <source>Bedienelemente: over (über der Szene), beside (neben der Szene) oder hidden (ausgeblendet).</source>
        <translation>Controls: over (over the scene), beside (beside the scene) or hidden.</translation>
    </message>
    <message>
        <source>ORT</source>
        <translation>PLACE</translation>
    </message>
    <message>
        <source>LISTE</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>Das Fenster mit der Pixel-Geschichte des Pixels X,Y der Zeichenfläche öffnen (Ursprung oben links, y nach unten).</source>
        <translation>Open the window with the pixel history of pixel X,Y of the drawing area (origin top left, y down).</translation>
    </message>
    <message>
        <source>X,Y</source>
        <translation>X,Y</translation>
    </message>
    <message>
        <source>Diese Hilfe anzeigen.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Die Version anzeigen.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Mit diesem Beispiel beginnen: %1.</source>
        <translation>Start with this example: %1.</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>6.x</source>
        <translation>6.x</translation>
    </message>
    <message>
        <source>Wert im Feld Value1 (ganze Zahl, 32 Bit).</source>
        <translation>Value in the field Value1 (integer, 32 bits).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Wert im Feld Value2 (ganze Zahl, 32 Bit).</source>
        <translation>Value in the field Value2 (integer, 32 bits).</translation>
    </message>
    <message>
        <source>Wert im Feld Value3 (ganze Zahl, 32 Bit).</source>
        <translation>Value in the field Value3 (integer, 32 bits).</translation>
    </message>
    <message>
        <source>Bewegung: none, x, y, z oder all (alle Achsen).</source>
        <translation>Motion: none, x, y, z or all (all axes).</translation>
    </message>
    <message>
        <source>ACHSE</source>
        <translation>AXIS</translation>
    </message>
    <message>
        <source>Geschwindigkeit in Grad je Takt (ganze Zahl).</source>
        <translation>Speed in degrees per tick (integer).</translation>
    </message>
    <message>
        <source>Anfangswinkel der Drehung in Grad.</source>
        <translation>Starting angle of the rotation in degrees.</translation>
    </message>
    <message>
        <source>GRAD</source>
        <translation>DEGREES</translation>
    </message>
    <message>
        <source>&quot;Bewegung aus / ein&quot; ausgeschaltet.</source>
        <translation>&quot;Motion off / on&quot; switched off.</translation>
    </message>
    <message>
        <source>Parallelprojektion statt Perspektivprojektion.</source>
        <translation>Parallel projection instead of perspective projection.</translation>
    </message>
    <message>
        <source>Koordinatenachsen einblenden.</source>
        <translation>Show the coordinate axes.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche und der Szenentexte: de oder en (Vorgabe: die zuletzt gewählte, sonst de). Wird nicht gespeichert.</source>
        <translation>Language of the interface and the scene texts: de or en (default: the one chosen last, else de). Not remembered.</translation>
    </message>
    <message>
        <source>SPRACHE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Bildgröße in Pixeln (Vorgabe 1280x1000).</source>
        <translation>Picture size in pixels (default 1280x1000).</translation>
    </message>
    <message>
        <source>BxH</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>Mit --snapshot: die Tiefenpuffer-Ansicht statt des Farbbildes schreiben.</source>
        <translation>With --snapshot: write the depth buffer view instead of the colour picture.</translation>
    </message>
    <message>
        <source>Ohne Fenster zeichnen und den GL-Zustand nach dem Bild als JSON ausgeben.</source>
        <translation>Draw without a window and print the GL state after the picture as JSON.</translation>
    </message>
    <message>
        <source>Ohne Fenster zeichnen und die Pixel-Geschichte des Pixels X,Y als JSON ausgeben (Ursprung oben links, y nach unten).</source>
        <translation>Draw without a window and print the pixel history of pixel X,Y as JSON (origin top left, y down).</translation>
    </message>
    <message>
        <source>kalverotinen: %1%2: unbekannte Option</source>
        <translation>kalverotinen: %1%2: unknown option</translation>
    </message>
    <message>
        <source>Wert fehlt</source>
        <translation>value missing</translation>
    </message>
    <message>
        <source>erwartet keinen Wert</source>
        <translation>takes no value</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Pixel X,Y (zwei ganze Zahlen ab 0)</source>
        <translation>&quot;%1&quot; is no pixel X,Y (two integers from 0)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Textgröße (100, 150, 200)</source>
        <translation>&quot;%1&quot; is no text size (100, 150, 200)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Ort der Bedienelemente (over, beside, hidden)</source>
        <translation>&quot;%1&quot; is no place for the controls (over, beside, hidden)</translation>
    </message>
    <message>
        <source>Aufruf: kalverotinen [Optionen]</source>
        <translation>Usage: kalverotinen [options]</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>kalverotinen: %1: unerwartetes Argument (Optionen beginnen mit --)</source>
        <translation>kalverotinen: %1: unexpected argument (options start with --)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine ganze Zahl im 32-Bit-Bereich</source>
        <translation>&quot;%1&quot; is no integer in the 32-bit range</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Beispiel (%2)</source>
        <translation>&quot;%1&quot; is no example (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Bewegung (none, x, y, z, all)</source>
        <translation>&quot;%1&quot; is no motion (none, x, y, z, all)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Winkel in Grad</source>
        <translation>&quot;%1&quot; is no angle in degrees</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Sprache (de, en)</source>
        <translation>&quot;%1&quot; is no language (de, en)</translation>
    </message>
    <message>
        <source>Dateiname fehlt</source>
        <translation>file name missing</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Größe BxH von 1x1 bis %2x%2</source>
        <translation>&quot;%1&quot; is no size WxH from 1x1 to %2x%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Anzahl von 1 bis %2</source>
        <translation>&quot;%1&quot; is no count from 1 to %2</translation>
    </message>
    <message>
        <source>%1,%2 liegt außerhalb des Bildes (%3x%4)</source>
        <translation>%1,%2 lies outside the picture (%3x%4)</translation>
    </message>
    <message>
        <source>keine Geschichte für dieses Pixel</source>
        <translation>no history for this pixel</translation>
    </message>
    <message>
        <source>Tiefentest, Tiefenpuffer und Culling in OpenGL an fünf Beispielen.
Ohne --snapshot, --gif, --volume, --state, --history, --steps und --calls öffnet sich das Fenster im angegebenen Zustand.</source>
        <translation>Depth test, depth buffer and culling in OpenGL in five examples.
Without --snapshot, --gif, --volume, --state, --history, --steps and --calls the window opens in the given state.</translation>
    </message>
    <message>
        <source>Ohne Fenster zeichnen, das Bild als PNG in DATEI schreiben und enden. Endet DATEI nicht auf .png, wird .png angehängt (ebenso beim Speichern im Fenster), außer bei einem Gerät wie /dev/stdout.</source>
        <translation>Draw without a window, write the picture as PNG to FILE and end. If FILE does not end in .png, .png is appended (as when saving in the window), except for a device such as /dev/stdout.</translation>
    </message>
    <message>
        <source>Mit --snapshot: N aufeinanderfolgende Takte als DATEI-001.png, DATEI-002.png ... schreiben; mit --gif: N Takte als Bilder der Animation.</source>
        <translation>With --snapshot: write N consecutive ticks as FILE-001.png, FILE-002.png ...; with --gif: N ticks as the pictures of the animation.</translation>
    </message>
    <message>
        <source>Ohne Fenster zeichnen und die Takte (--frames, Vorgabe 1) als animiertes GIF in DATEI schreiben, 100 ms je Bild.</source>
        <translation>Draw without a window and write the ticks (--frames, default 1) as an animated GIF to FILE, 100 ms per picture.</translation>
    </message>
    <message>
        <source>Mit --depth: Grauskala frame (an dieses Bild angepasst), full (0 bis 1) oder objects (nur Objekte, ohne den Szenentext). Vorgabe: frame.</source>
        <translation>With --depth: grey scale frame (fitted to this picture), full (0 to 1) or objects (objects only, without the scene text). Default: frame.</translation>
    </message>
    <message>
        <source>SKALA</source>
        <translation>SCALE</translation>
    </message>
    <message>
        <source>Mit --depth: Grau nach der Tiefe vor dem Auge (z im Augenraum) statt der Fenstertiefe.</source>
        <translation>With --depth: grey by the depth in front of the eye (eye-space z) instead of the window depth.</translation>
    </message>
    <message>
        <source>kalverotinen: --%1 zweimal angegeben</source>
        <translation>kalverotinen: --%1 given twice</translation>
    </message>
    <message>
        <source>gilt nur für das Fenster, nicht mit --snapshot, --gif, --volume, --state, --history, --steps oder --calls</source>
        <translation>applies to the window only, not with --snapshot, --gif, --volume, --state, --history, --steps or --calls</translation>
    </message>
    <message>
        <source>der Dateiname enthält Bytes, die kein UTF-8 sind; so ließe er sich nicht unverändert speichern</source>
        <translation>the file name holds bytes that are not UTF-8; it could not be saved unchanged</translation>
    </message>
    <message>
        <source>nicht zusammen mit --snapshot</source>
        <translation>not together with --snapshot</translation>
    </message>
    <message>
        <source>gilt nur mit --snapshot, --gif, --volume, --state oder --history</source>
        <translation>applies only with --snapshot, --gif, --volume, --state or --history</translation>
    </message>
    <message>
        <source>gilt nur mit --snapshot oder --gif</source>
        <translation>applies only with --snapshot or --gif</translation>
    </message>
    <message>
        <source>gilt nur mit --lesson</source>
        <translation>applies only with --lesson</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Skala (frame, full, objects)</source>
        <translation>&quot;%1&quot; is no scale (frame, full, objects)</translation>
    </message>
    <message>
        <source>gilt nur mit --depth</source>
        <translation>applies only with --depth</translation>
    </message>
    <message>
        <source>Werkzeuge einschalten, durch Kommas getrennt: %1; %2 auch für --snapshot.</source>
        <translation>Switch tools on, separated by commas: %1; %2 also for --snapshot.</translation>
    </message>
    <message>
        <source>Tiefenpuffer</source>
        <translation>depth buffer</translation>
    </message>
    <message>
        <source>Tiefe linear</source>
        <translation>linear depth</translation>
    </message>
    <message>
        <source>GL-Zustand</source>
        <translation>GL state</translation>
    </message>
    <message>
        <source>Pixel-Geschichte</source>
        <translation>pixel history</translation>
    </message>
    <message>
        <source>Schritt für Schritt</source>
        <translation>step by step</translation>
    </message>
    <message>
        <source>Sichtvolumen</source>
        <translation>view volume</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Ohne Fenster zeichnen und die Schritte des Bildes (Löschen, dann jedes gezeichnete Objekt mit dem GL-Zustand, mit dem es gezeichnet wurde) als JSON ausgeben.</source>
        <translation>Draw without a window and print the steps of the picture (the clear, then each drawn object with the GL state it was drawn with) as JSON.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Werkzeug (%2)</source>
        <translation>&quot;%1&quot; is not a tool (%2)</translation>
    </message>
    <message>
        <source>%1 gelten nur für das Fenster; mit --snapshot nur %2</source>
        <translation>%1 apply to the window only; with --snapshot only %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Schrittnummer (ganze Zahl ab 0)</source>
        <translation>&quot;%1&quot; is not a step number (a whole number from 0)</translation>
    </message>
    <message>
        <source>gilt nicht mit --frames</source>
        <translation>does not apply with --frames</translation>
    </message>
    <message>
        <source>%1 gibt es nicht: das Bild hat %2 Schritte (0 bis %3)</source>
        <translation>there is no step %1: the picture has %2 steps (0 to %3)</translation>
    </message>
    <message>
        <source>abgebrochen, %1 nicht geschrieben</source>
        <translation>cancelled, %1 not written</translation>
    </message>
    <message>
        <source>zu wenig Speicher für --size %1x%2</source>
        <translation>not enough memory for --size %1x%2</translation>
    </message>
    <message>
        <source>jedes Bild braucht eine eigene Datei; %1 ist ein Gerät oder eine Pipe</source>
        <translation>each picture needs a file of its own; %1 is a device or a pipe</translation>
    </message>
    <message>
        <source>gilt nicht mit --gif</source>
        <translation>not with --gif</translation>
    </message>
    <message>
        <source>abgebrochen, keines der Bilder dieses Laufs bleibt</source>
        <translation>cancelled, none of this run&apos;s pictures is kept</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Drehung W,X,Y,Z (vier Zahlen, Länge 1)</source>
        <translation>&quot;%1&quot; is no turn W,X,Y,Z (four numbers, length 1)</translation>
    </message>
    <message>
        <source>Die Drehung mit der Maus als Einheitsquaternion W,X,Y,Z in Augenkoordinaten (Vorgabe 1,0,0,0: nicht gedreht).</source>
        <translation>The turn made with the mouse as a unit quaternion W,X,Y,Z in eye coordinates (default 1,0,0,0: not turned).</translation>
    </message>
    <message>
        <source>W,X,Y,Z</source>
        <translation>W,X,Y,Z</translation>
    </message>
    <message>
        <source>Mit --lesson: die Lektion als Arbeitsblatt (PDF) in DATEI schreiben: Notizen, Fragen, die Bilder der Möglichkeiten (in der Größe von --size) und Kästen für „Ich erwarte …“ und „Weil …“.</source>
        <translation>With --lesson: write the lesson as a worksheet (PDF) to FILE: notes, questions, the candidates&apos; pictures (at the size of --size) and boxes for “I expect …” and “Because …”.</translation>
    </message>
    <message>
        <source>Mit --lesson: die Lösungen zum Arbeitsblatt (PDF) in DATEI schreiben: die Antworten, das richtige Bild und die Pixel-Geschichte.</source>
        <translation>With --lesson: write the worksheet&apos;s answer key (PDF) to FILE: the answers, the right picture and the pixel history.</translation>
    </message>
    <message>
        <source>Mit --lesson: die Fragen der Lektion als Moodle-XML-Test (Multiple Choice, Bilder eingebettet) in DATEI schreiben.</source>
        <translation>With --lesson: write the lesson&apos;s questions as a Moodle XML quiz (multiple choice, pictures embedded) to FILE.</translation>
    </message>
    <message>
        <source>Mit --lesson: die Ergebnisdateien (*.kalv-result.json) im Ordner ORDNER zählen und je Frage die Wahlen mit ihrer Sicherheit als JSON ausgeben.</source>
        <translation>With --lesson: count the result files (*.kalv-result.json) in the folder FOLDER and print, per question, the choices with their confidence as JSON.</translation>
    </message>
    <message>
        <source>ORDNER</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>%1: keine Ergebnisdateien (*%2)</source>
        <translation>%1: no result files (*%2)</translation>
    </message>
    <message>
        <source>gilt nur mit --snapshot, --state, --history oder --calls</source>
        <translation>applies only with --snapshot, --state, --history or --calls</translation>
    </message>
    <message>
        <source>Ohne Fenster zeichnen und die GL-Aufrufe des Bildes in der Reihenfolge ausgeben, in der GL sie erhält: einer je Zeile, darüber der Zustand vom letzten Bild, vor jedem Zeichenaufruf die Nummer seines Schritts, Änderungen angewandt.</source>
        <translation>Draw without a window and print the picture&apos;s GL calls in the order GL receives them: one a line, above them the state from the last picture, the number of its step before each drawing call, edits applied.</translation>
    </message>
    <message>
        <source>Mit --snapshot, --state oder --history: Bild, Zustand oder Pixel-Geschichte nach Schritt N (0: nach dem Löschen); mit --calls: die Aufrufe bis dahin markiert.</source>
        <translation>With --snapshot, --state or --history: the picture, state or pixel history after step N (0: after the clear); with --calls: the calls up to it marked.</translation>
    </message>
    <message>
        <source>Tiefenfunktion: GL_LESS, GL_LEQUAL, GL_EQUAL, GL_GREATER, GL_GEQUAL, GL_NOTEQUAL, GL_ALWAYS oder GL_NEVER (glDepthFunc).</source>
        <translation>Depth function: GL_LESS, GL_LEQUAL, GL_EQUAL, GL_GREATER, GL_GEQUAL, GL_NOTEQUAL, GL_ALWAYS or GL_NEVER (glDepthFunc).</translation>
    </message>
    <message>
        <source>FUNKTION</source>
        <translation>FUNCTION</translation>
    </message>
    <message>
        <source>Tiefenwerte schreiben: on oder off (glDepthMask).</source>
        <translation>Write depth values: on or off (glDepthMask).</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Fenstertiefe der nahen und fernen Ebene, je von 0 bis 1 (glDepthRange).</source>
        <translation>Window depth of the near and the far plane, each from 0 to 1 (glDepthRange).</translation>
    </message>
    <message>
        <source>N,F</source>
        <translation>N,F</translation>
    </message>
    <message>
        <source>Abstand der nahen Ebene vom Auge, in beiden Projektionen (Vorgabe 1).</source>
        <translation>Distance of the near plane from the eye, in both projections (default 1).</translation>
    </message>
    <message>
        <source>Abstand der fernen Ebene vom Auge, in beiden Projektionen (Vorgabe 100).</source>
        <translation>Distance of the far plane from the eye, in both projections (default 100).</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>BITS</source>
        <translation>BITS</translation>
    </message>
    <message>
        <source>Umlaufsinn der Vorderseite: ccw oder cw (glFrontFace).</source>
        <translation>Winding of the front face: ccw or cw (glFrontFace).</translation>
    </message>
    <message>
        <source>SINN</source>
        <translation>WINDING</translation>
    </message>
    <message>
        <source>Culling: on oder off (glEnable/glDisable(GL_CULL_FACE)).</source>
        <translation>Culling: on or off (glEnable/glDisable(GL_CULL_FACE)).</translation>
    </message>
    <message>
        <source>Weggelassene Seite: front, back oder both (glCullFace).</source>
        <translation>Face culled: front, back or both (glCullFace).</translation>
    </message>
    <message>
        <source>SEITE</source>
        <translation>FACE</translation>
    </message>
    <message>
        <source>Löschwert des Tiefenpuffers von 0 bis 1 (glClearDepth), statt des Werts des Beispiels.</source>
        <translation>Clear value of the depth buffer from 0 to 1 (glClearDepth), in place of the example&apos;s.</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>der Grafiktreiber gibt %1 Bit statt %2</source>
        <translation>the graphics driver gives %1 bits instead of %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Tiefenfunktion (%2)</source>
        <translation>&quot;%1&quot; is not a depth function (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist weder on noch off</source>
        <translation>&quot;%1&quot; is neither on nor off</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Tiefenbereich N,F (zwei Zahlen von 0 bis 1)</source>
        <translation>&quot;%1&quot; is not a depth range N,F (two numbers from 0 to 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Abstand der nahen Ebene (eine Zahl größer als 0)</source>
        <translation>&quot;%1&quot; is not a distance of the near plane (a number above 0)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Abstand der fernen Ebene (eine Zahl größer als 0)</source>
        <translation>&quot;%1&quot; is not a distance of the far plane (a number above 0)</translation>
    </message>
    <message>
        <source>die ferne Ebene (%1) muss weiter als die nahe (%2) liegen</source>
        <translation>the far plane (%1) must lie farther than the near one (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Vorderseite (%2)</source>
        <translation>&quot;%1&quot; is not a front-face winding (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Seite (%2)</source>
        <translation>&quot;%1&quot; is not a face (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Löschwert der Tiefe (eine Zahl von 0 bis 1)</source>
        <translation>&quot;%1&quot; is not a depth clear value (a number from 0 to 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Bitzahl des Tiefenpuffers (%2)</source>
        <translation>&quot;%1&quot; is not a number of depth buffer bits (%2)</translation>
    </message>
    <message>
        <source>gilt nur mit --snapshot, --gif, --volume, --state, --history, --steps oder --calls</source>
        <translation>applies only with --snapshot, --gif, --volume, --state, --history, --steps or --calls</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Versatz F,E (zwei Zahlen: Faktor und Einheiten)</source>
        <translation>&quot;%1&quot; is not an offset F,E (two numbers: factor and units)</translation>
    </message>
    <message>
        <source>Tiefenversatz der Flächen: Faktor F und Einheiten E (glPolygonOffset, GL_POLYGON_OFFSET_FILL an).</source>
        <translation>Depth offset of the polygons: factor F and units E (glPolygonOffset, GL_POLYGON_OFFSET_FILL on).</translation>
    </message>
    <message>
        <source>F,E</source>
        <translation>F,E</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Szene des Labors (zfight)</source>
        <translation>&quot;%1&quot; is not a scene of the lab (zfight)</translation>
    </message>
    <message>
        <source>nicht zusammen mit --example oder --lesson</source>
        <translation>not together with --example or --lesson</translation>
    </message>
    <message>
        <source>Szene des Tiefenlabors statt eines Beispiels: zfight (zwei Quadrate im Abstand Value1 × 0,01, Vorgabe 10, im Auge 30 entfernt).</source>
        <translation>A scene of the depth lab in place of an example: zfight (two quads Value1 × 0.01 apart, default 10, 30 from the eye).</translation>
    </message>
    <message>
        <source>SZENE</source>
        <translation>SCENE</translation>
    </message>
    <message>
        <source>Ohne Fenster zeichnen und das Sichtvolumen von der Seite mit der Tiefenkurve in DATEI schreiben: als SVG oder PDF, wenn der Name auf .svg oder .pdf endet, sonst als PNG (mit --history: die Fragmente des Pixels als Punkte).</source>
        <translation>Draw without a window and write the view volume from the side with the depth curve to FILE: as SVG or PDF when the name ends in .svg or .pdf, else as PNG (with --history: the pixel&apos;s fragments as points).</translation>
    </message>
    <message>
        <source>nicht zusammen mit --lesson (die Seite gibt den Zustand)</source>
        <translation>not together with --lesson (the page gives the state)</translation>
    </message>
    <message>
        <source>Die Lektion DATEI (*.kalv.json) im Fenster öffnen; mit --snapshot, --gif, --state oder --history den Zustand einer ihrer Seiten zeichnen, nach den Seiten davor.</source>
        <translation>Open the lesson FILE (*.kalv.json) in the window; with --snapshot, --gif, --state or --history draw the state of one of its pages, after the pages before it.</translation>
    </message>
    <message>
        <source>%1 von %2 Bildern</source>
        <translation>%1 of %2 pictures</translation>
    </message>
    <message>
        <source>%1 hat %2 Seiten, keine %3.</source>
        <translation>%1 has %2 pages, no page %3.</translation>
    </message>
    <message>
        <source>alter Name von --lesson-page: nur eines von beiden angeben</source>
        <translation>old name of --lesson-page: give only one of the two</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Seitennummer ab 1</source>
        <translation>&quot;%1&quot; is no page number from 1</translation>
    </message>
    <message>
        <source>Mit --lesson: die Seite (Vorgabe 1).</source>
        <translation>With --lesson: the page (default 1).</translation>
    </message>
    <message>
        <source>Alter Name von --lesson-page.</source>
        <translation>Old name of --lesson-page.</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>%1: unerwartetes Argument (Optionen beginnen mit --)</source>
        <translation>%1: unexpected argument (options start with --)</translation>
    </message>
    <message>
        <source>--%1 gehört nicht zur Szene von B</source>
        <translation>--%1 is not part of the scene of B</translation>
    </message>
    <message>
        <source>nicht zusammen mit --%1</source>
        <translation>not together with --%1</translation>
    </message>
    <message>
        <source>gilt nur mit --snapshot oder --state</source>
        <translation>applies only with --snapshot or --state</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Anordnung (side, wipe, diff)</source>
        <translation>&quot;%1&quot; is not a layout (side, wipe, diff)</translation>
    </message>
    <message>
        <source>gilt nur mit --compare</source>
        <translation>applies only with --compare</translation>
    </message>
    <message>
        <source>Mit --snapshot oder --state: ein zweites Bild B vergleichen, das die Optionen des ersten mit OPTIONEN geändert zeigt (nur Optionen der Szene), z. B. --compare &quot;--value1 1&quot;; --snapshot schreibt beide nebeneinander, --state beide Zustände und was sich unterscheidet.</source>
        <translation>With --snapshot or --state: compare a second picture B that shows the first one&apos;s options changed by OPTIONS (scene options only), e.g. --compare &quot;--value1 1&quot;; --snapshot writes both side by side, --state both states and what differs.</translation>
    </message>
    <message>
        <source>OPTIONEN</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>Mit --compare: side (nebeneinander, Vorgabe), wipe (B rechts der Mitte) oder diff (A mit den Pixeln getönt, die sich von B unterscheiden).</source>
        <translation>With --compare: side (side by side, default), wipe (B right of the middle) or diff (A with the pixels tinted that differ from B).</translation>
    </message>
    <message>
        <source>ART</source>
        <translation>KIND</translation>
    </message>
    <message>
        <source>GL-Aufrufe</source>
        <translation>GL calls</translation>
    </message>
    <message>
        <source>Bits des Tiefenpuffers, in den das Bild gezeichnet wird: 16, 24 oder 32 (Vorgabe ohne Fenster 24, im Fenster dessen eigener).</source>
        <translation>Bits of the depth buffer the picture is drawn into: 16, 24 or 32 (default without the window 24, in the window its own).</translation>
    </message>
</context>
<context>
    <name>DepthReadout</name>
    <message>
        <source>Pixel (%1, %2)</source>
        <translation>Pixel (%1, %2)</translation>
    </message>
    <message>
        <source>hält noch den Löschwert</source>
        <translation>still holds the clear value</translation>
    </message>
    <message>
        <source>Tiefe geschrieben</source>
        <translation>depth written</translation>
    </message>
    <message>
        <source>Tiefe vor dem Auge %1 (z im Augenraum)</source>
        <translation>Depth in front of the eye %1 (z in eye space)</translation>
    </message>
    <message>
        <source>Abstand längs des Strahls %1</source>
        <translation>Distance along the ray %1</translation>
    </message>
    <message>
        <source>Fenstertiefe %1 = %2 (%3 Bit)</source>
        <translation>Window depth %1 = %2 (%3 bits)</translation>
    </message>
</context>
<context>
    <name>DepthView</name>
    <message>
        <source>Tiefe vor dem Auge (Einheiten)</source>
        <translation>Depth in front of the eye (units)</translation>
    </message>
    <message>
        <source>Fenstertiefe (geschrieben)</source>
        <translation>Window depth (written)</translation>
    </message>
    <message>
        <source>leer: Löschwert </source>
        <translation>empty: clear value </translation>
    </message>
    <message>
        <source>verworfen: hinter dem Löschwert</source>
        <translation>discarded: behind the clear value</translation>
    </message>
    <message>
        <source>ohne Tiefentest gezeichnet</source>
        <translation>drawn without depth test</translation>
    </message>
    <message>
        <source>weggeschnitten (Culling)</source>
        <translation>removed (culling)</translation>
    </message>
    <message>
        <source>0 bis 1</source>
        <translation>0 to 1</translation>
    </message>
    <message>
        <source>nur Objekte</source>
        <translation>objects only</translation>
    </message>
    <message>
        <source>an dieses Bild angepasst</source>
        <translation>fitted to this picture</translation>
    </message>
    <message>
        <source>kein Tiefenwert geschrieben</source>
        <translation>no depth value written</translation>
    </message>
    <message>
        <source>Tiefentest aus – kein Tiefenwert geschrieben</source>
        <translation>depth test off – no depth value written</translation>
    </message>
    <message>
        <source>Skala: </source>
        <translation>Scale: </translation>
    </message>
    <message>
        <source>Verworfenes: erst wenn das Bild steht</source>
        <translation>Discarded: shown once the picture stands still</translation>
    </message>
</context>
<context>
    <name>ExampleMenu</name>
    <message>
        <source>Beispiele 6.1-6.3  || </source>
        <translation>Examples 6.1-6.3  || </translation>
    </message>
    <message>
        <source>Beispiele 6.1-6.3</source>
        <translation>Examples 6.1-6.3</translation>
    </message>
    <message>
        <source>Beispiele 6.4+6.5  ||</source>
        <translation>Examples 6.4+6.5  ||</translation>
    </message>
    <message>
        <source>Beispiele 6.4+6.5</source>
        <translation>Examples 6.4+6.5</translation>
    </message>
    <message>
        <source>Beispiel 6.1 (Kegel und Kugel)</source>
        <translation>Example 6.1 (Cone and sphere)</translation>
    </message>
    <message>
        <source>Beispiel 6.2 Verschlungene Tori, mit und ohne Tiefentest)</source>
        <translation>Example 6.2 (Linked tori, with and without depth test)</translation>
    </message>
    <message>
        <source>Beispiel 6.3 (Verschlungene Tori, Tiefenwert 0.98)</source>
        <translation>Example 6.3 (Linked tori, depth value 0.98)</translation>
    </message>
    <message>
        <source>Beispiel 6.4 (Würfel mit innerer Kugel)</source>
        <translation>Example 6.4 (Cube with a sphere inside)</translation>
    </message>
    <message>
        <source>Beispiel 6.5 (Kirche, Culling)</source>
        <translation>Example 6.5 (Church, culling)</translation>
    </message>
</context>
<context>
    <name>FrameCalls</name>
    <message>
        <source>Zustand vom letzten Bild:</source>
        <translation>State from the last picture:</translation>
    </message>
    <message>
        <source>aus Beispiel %1</source>
        <translation>from example %1</translation>
    </message>
    <message>
        <source>geändert</source>
        <translation>edited</translation>
    </message>
    <message>
        <source>hinzugefügt</source>
        <translation>added</translation>
    </message>
</context>
<context>
    <name>GLState</name>
    <message>
        <source>an</source>
        <translation>on</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Projektion</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>perspektivisch</source>
        <translation>perspective</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>parallel</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Rotation angle</translation>
    </message>
    <message>
        <source>Drehachse</source>
        <translation>Rotation axis</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Zustand je Objekt</source>
        <translation>State per object</translation>
    </message>
    <message>
        <source>Tiefentest</source>
        <translation>Depth test</translation>
    </message>
    <message>
        <source>Culling</source>
        <translation>Culling</translation>
    </message>
    <message>
        <source>Vorderseite</source>
        <translation>Front face</translation>
    </message>
    <message>
        <source>Löschwert</source>
        <translation>Clear value</translation>
    </message>
    <message>
        <source>Tiefe schreiben</source>
        <translation>Depth write</translation>
    </message>
    <message>
        <source>Versatz</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Nahe Ebene</source>
        <translation>Near plane</translation>
    </message>
    <message>
        <source>Ferne Ebene</source>
        <translation>Far plane</translation>
    </message>
    <message>
        <source>Tiefenpuffer</source>
        <translation>Depth buffer</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <source>zu wenig Speicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>Framebuffer unvollständig</source>
        <translation>framebuffer incomplete</translation>
    </message>
    <message>
        <source>Ein Bild von %1x%2 Pixeln ist zu groß für den Grafiktreiber (%3).</source>
        <translation>A picture of %1x%2 pixels is too large for the graphics driver (%3).</translation>
    </message>
    <message>
        <source>Der Offscreen-Kontext konnte nicht aktiviert werden.</source>
        <translation>The offscreen context could not be made current.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>ein Objekt endet nicht</source>
        <translation>an object does not end</translation>
    </message>
    <message>
        <source>ein Doppelpunkt fehlt</source>
        <translation>a colon is missing</translation>
    </message>
    <message>
        <source>eine Liste endet nicht</source>
        <translation>a list does not end</translation>
    </message>
    <message>
        <source>ein Komma fehlt</source>
        <translation>a comma is missing</translation>
    </message>
    <message>
        <source>ein Wert ist ungültig</source>
        <translation>a value is invalid</translation>
    </message>
    <message>
        <source>die Datei endet in einer Zahl</source>
        <translation>the file ends in a number</translation>
    </message>
    <message>
        <source>eine Zahl ist ungültig</source>
        <translation>a number is invalid</translation>
    </message>
    <message>
        <source>eine Zeichenkette endet nicht</source>
        <translation>a string does not end</translation>
    </message>
    <message>
        <source>nach dem Ende folgt noch etwas</source>
        <translation>something follows after the end</translation>
    </message>
    <message>
        <source>Zeile %1: kein gültiges JSON (%2)</source>
        <translation>line %1: not valid JSON (%2)</translation>
    </message>
    <message>
        <source>keine Sprache (de, en)</source>
        <translation>no language (de, en)</translation>
    </message>
    <message>
        <source>, Frage</source>
        <translation>, question</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Frageart (picture, pixel)</source>
        <translation>&quot;%1&quot; is no kind of question (picture, pixel)</translation>
    </message>
    <message>
        <source>, Bild %1</source>
        <translation>, picture %1</translation>
    </message>
    <message>
        <source>erwartet Objektnamen als Zeichenketten</source>
        <translation>expects object names as strings</translation>
    </message>
    <message>
        <source>erwartet die Nummer der richtigen Wahl (1 bis %1)</source>
        <translation>expects the number of the right choice (1 to %1)</translation>
    </message>
    <message>
        <source>, vorher %1</source>
        <translation>, before %1</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>erwartet eine nicht leere Zeichenkette</source>
        <translation>expects a string that is not empty</translation>
    </message>
    <message>
        <source>erwartet eine Zeichenkette</source>
        <translation>expects a string</translation>
    </message>
    <message>
        <source>erwartet eine Liste mit %1 bis %2 Einträgen</source>
        <translation>expects a list of %1 to %2 entries</translation>
    </message>
    <message>
        <source>erwartet ein Objekt {…}</source>
        <translation>expects an object {…}</translation>
    </message>
    <message>
        <source>%1: keine Lektion (erwartet ein Objekt {…})</source>
        <translation>%1: not a lesson (expects an object {…})</translation>
    </message>
    <message>
        <source>%1: unbekannte Schlüssel ignoriert: %2</source>
        <translation>%1: unknown keys ignored: %2</translation>
    </message>
    <message>
        <source>Das Lektionsbild konnte nicht gezeichnet werden.</source>
        <translation>The lesson picture could not be drawn.</translation>
    </message>
    <message>
        <source>erwartet true oder false</source>
        <translation>expects true or false</translation>
    </message>
    <message>
        <source>erwartet eine Zahl</source>
        <translation>expects a number</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (Text)</source>
        <translation>&quot;%1&quot; (text)</translation>
    </message>
    <message>
        <source>%1 (Wahrheitswert)</source>
        <translation>%1 (truth value)</translation>
    </message>
    <message>
        <source>[…] (Liste)</source>
        <translation>[…] (list)</translation>
    </message>
    <message>
        <source>{…} (Objekt)</source>
        <translation>{…} (object)</translation>
    </message>
    <message>
        <source>Version %1 wird nicht unterstützt: erwartet die Zahl %2</source>
        <translation>version %1 is not supported: expects the number %2</translation>
    </message>
    <message>
        <source>ist %1 Zeichen lang, höchstens %2</source>
        <translation>is %1 characters long, at most %2</translation>
    </message>
    <message>
        <source>%1: zu wenig Speicher, um die Lektion zu lesen</source>
        <translation>%1: not enough memory to read the lesson</translation>
    </message>
    <message>
        <source>erwartet eine Bildgröße BxH von 1x1 bis 8192x8192</source>
        <translation>expects a picture size WxH from 1x1 to 8192x8192</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation>page %1</translation>
    </message>
</context>
<context>
    <name>LessonHandouts</name>
    <message>
        <source>Bild %1</source>
        <translation>Picture %1</translation>
    </message>
    <message>
        <source>Das Pixel %1,%2 (oben links 0,0, in einem Bild von %3 × %4).</source>
        <translation>The pixel %1,%2 (top left 0,0, in a picture of %3 × %4).</translation>
    </message>
    <message>
        <source>Ich erwarte …</source>
        <translation>I expect …</translation>
    </message>
    <message>
        <source>Weil …</source>
        <translation>Because …</translation>
    </message>
    <message>
        <source>Richtig: %1</source>
        <translation>Right: %1</translation>
    </message>
    <message>
        <source>Pixel-Geschichte von %1,%2:</source>
        <translation>Pixel history of %1,%2:</translation>
    </message>
    <message>
        <source>Das markierte Pixel: %1,%2</source>
        <translation>The marked pixel: %1,%2</translation>
    </message>
    <message>
        <source>Arbeitsblatt – Name: ______________________</source>
        <translation>Worksheet – name: ______________________</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>Seite %1: %2</source>
        <translation>Page %1: %2</translation>
    </message>
    <message>
        <source>Vorher: Seite %1, das Pixel %2,%3 markiert</source>
        <translation>Before: page %1, the pixel %2,%3 marked</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>%1 – Seite %2</source>
        <translation>%1 – page %2</translation>
    </message>
    <message>
        <source>Vorher: Seite %1</source>
        <translation>Before: page %1</translation>
    </message>
</context>
<context>
    <name>LessonResult</name>
    <message>
        <source>keine Ergebnisdatei dieser Version (format %1)</source>
        <translation>not a result file of this version (format %1)</translation>
    </message>
    <message>
        <source>erwartet 64 Hexadezimalziffern</source>
        <translation>expects 64 hexadecimal digits</translation>
    </message>
    <message>
        <source>erwartet eine Liste mit höchstens %1 Antworten</source>
        <translation>expects a list of at most %1 answers</translation>
    </message>
    <message>
        <source>Antwort %1</source>
        <translation>answer %1</translation>
    </message>
    <message>
        <source>erwartet ein Objekt {…}</source>
        <translation>expects an object {…}</translation>
    </message>
    <message>
        <source>erwartet sure, rather-sure oder guessed</source>
        <translation>expects sure, rather-sure or guessed</translation>
    </message>
    <message>
        <source>erwartet true oder false</source>
        <translation>expects true or false</translation>
    </message>
    <message>
        <source>erwartet eine Nummer ab 1</source>
        <translation>expects a number from 1</translation>
    </message>
    <message>
        <source>erwartet eine Zeichenkette mit bis zu %1 Zeichen</source>
        <translation>expects a string of up to %1 characters</translation>
    </message>
    <message>
        <source>erwartet eine Zeit wie 2027-01-04T09:15:00Z</source>
        <translation>expects a time such as 2027-01-04T09:15:00Z</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>sicher</source>
        <translation>sure</translation>
    </message>
    <message>
        <source>eher sicher</source>
        <translation>fairly sure</translation>
    </message>
    <message>
        <source>geraten</source>
        <translation>guessed</translation>
    </message>
    <message>
        <source>%1: Zeile %2: kein gültiges JSON</source>
        <translation>%1: line %2: not valid JSON</translation>
    </message>
    <message>
        <source>%1: keine Ergebnisdatei (erwartet ein Objekt {…})</source>
        <translation>%1: not a result file (expects an object {…})</translation>
    </message>
    <message>
        <source>%1: gehört zu einer anderen Lektion oder einer anderen Fassung von ihr (%2)</source>
        <translation>%1: belongs to another lesson or another version of it (%2)</translation>
    </message>
    <message>
        <source>%1: Antwort %2: „right“ passt nicht zur Antwort der Lektion</source>
        <translation>%1: answer %2: “right” does not match the lesson&apos;s answer</translation>
    </message>
    <message>
        <source>die Seiten folgen nicht aufsteigend aufeinander</source>
        <translation>the pages do not follow in ascending order</translation>
    </message>
    <message>
        <source>%1: Antwort %2: Seite %3 der Lektion stellt keine Frage</source>
        <translation>%1: answer %2: page %3 of the lesson asks no question</translation>
    </message>
    <message>
        <source>%1: Antwort %2: die Frage auf Seite %3 hat %4 Möglichkeiten, keine %5</source>
        <translation>%1: answer %2: the question on page %3 has %4 choices, no choice %5</translation>
    </message>
</context>
<context>
    <name>Motions</name>
    <message>
        <source>keine Bewegung</source>
        <translation>no motion</translation>
    </message>
    <message>
        <source>Bewegung, x-Achse</source>
        <translation>Motion, x axis</translation>
    </message>
    <message>
        <source>Bewegung, y-Achse</source>
        <translation>Motion, y axis</translation>
    </message>
    <message>
        <source>Bewegung, z-Achse</source>
        <translation>Motion, z axis</translation>
    </message>
    <message>
        <source>Bewegung, alle Achsen</source>
        <translation>Motion, all axes</translation>
    </message>
</context>
<context>
    <name>Objects</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Koordinatenachsen</source>
        <translation>Coordinate axes</translation>
    </message>
    <message>
        <source>Kegel</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Kugel</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>Torus rot</source>
        <translation>Red torus</translation>
    </message>
    <message>
        <source>Torus blau</source>
        <translation>Blue torus</translation>
    </message>
    <message>
        <source>Torus rot links</source>
        <translation>Red torus left</translation>
    </message>
    <message>
        <source>Torus blau links</source>
        <translation>Blue torus left</translation>
    </message>
    <message>
        <source>Torus rot rechts</source>
        <translation>Red torus right</translation>
    </message>
    <message>
        <source>Torus blau rechts</source>
        <translation>Blue torus right</translation>
    </message>
    <message>
        <source>Würfel links</source>
        <translation>Cube left</translation>
    </message>
    <message>
        <source>Würfel rechts</source>
        <translation>Cube right</translation>
    </message>
    <message>
        <source>Kirche: Schiff</source>
        <translation>Church: nave</translation>
    </message>
    <message>
        <source>Kirche: Türme</source>
        <translation>Church: towers</translation>
    </message>
    <message>
        <source>Kirche: Dach</source>
        <translation>Church: roof</translation>
    </message>
    <message>
        <source>Kirche: Turmspitzen</source>
        <translation>Church: spires</translation>
    </message>
    <message>
        <source>keins / Hintergrund</source>
        <translation>none / background</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>das PNG ließ sich nicht kodieren</source>
        <translation>the PNG could not be encoded</translation>
    </message>
</context>
<context>
    <name>PixelHistory</name>
    <message>
        <source>Vorderseite</source>
        <translation>front face</translation>
    </message>
    <message>
        <source>Rückseite</source>
        <translation>back face</translation>
    </message>
    <message>
        <source>ohne Seite</source>
        <translation>no face</translation>
    </message>
    <message>
        <source>weggeschnitten (Culling)</source>
        <translation>removed (culling)</translation>
    </message>
    <message>
        <source>geschrieben</source>
        <translation>written</translation>
    </message>
    <message>
        <source>geschrieben (Tiefentest aus: keine Tiefe gespeichert)</source>
        <translation>written (depth test off: no depth stored)</translation>
    </message>
    <message>
        <source>Tiefentest nicht bestanden (%1 gegen %2, %3)</source>
        <translation>failed the depth test (%1 against %2, %3)</translation>
    </message>
    <message>
        <source>Kein Bild an dieser Stelle.</source>
        <translation>No picture at this place.</translation>
    </message>
    <message>
        <source>Pixel (%1, %2)</source>
        <translation>Pixel (%1, %2)</translation>
    </message>
    <message>
        <source>: Tiefe %1, vorher %2</source>
        <translation>: depth %1, before %2</translation>
    </message>
    <message>
        <source>Kein Objekt bedeckt dieses Pixel.</source>
        <translation>No object covers this pixel.</translation>
    </message>
    <message>
        <source>1. Löschen: Farbe %1, Tiefe %2</source>
        <translation>1. Clear: colour %1, depth %2</translation>
    </message>
    <message>
        <source>Ergebnis: Farbe %1, Tiefe %2 = %3</source>
        <translation>Result: colour %1, depth %2 = %3</translation>
    </message>
</context>
<context>
    <name>RenderContext</name>
    <message>
        <source>OpenGL %1.%2 %3, RGB %4/%5/%6, Tiefenpuffer %7 Bit, %8</source>
        <translation>OpenGL %1.%2 %3, RGB %4/%5/%6, depth buffer %7 bits, %8</translation>
    </message>
    <message>
        <source>Core-Profil</source>
        <translation>core profile</translation>
    </message>
    <message>
        <source>Kompatibilitätsprofil</source>
        <translation>compatibility profile</translation>
    </message>
    <message>
        <source>doppelt gepuffert</source>
        <translation>double-buffered</translation>
    </message>
    <message>
        <source>einfach gepuffert</source>
        <translation>single-buffered</translation>
    </message>
    <message>
        <source>%1 (Fenstersystem %2; angefordert: %3)</source>
        <translation>%1 (window system %2; requested: %3)</translation>
    </message>
    <message>
        <source>Keine Zeichenfläche für den OpenGL-Kontext vorhanden.</source>
        <translation>No drawing surface for the OpenGL context.</translation>
    </message>
    <message>
        <source>Das Fenstersystem konnte keinen OpenGL-Kontext anlegen.</source>
        <translation>The window system could not create an OpenGL context.</translation>
    </message>
    <message>
        <source>Der OpenGL-Kontext hat keinen Tiefenpuffer.</source>
        <translation>The OpenGL context has no depth buffer.</translation>
    </message>
    <message>
        <source>Der OpenGL-Kontext bietet nur das Core-Profil; die Beispiele brauchen die feste Funktionspipeline.</source>
        <translation>The OpenGL context offers only the core profile; the examples need the fixed-function pipeline.</translation>
    </message>
</context>
<context>
    <name>SceneDescription</name>
    <message>
        <source>Links glEnable(GL_DEPTH_TEST), rechts glDisable(GL_DEPTH_TEST)</source>
        <translation>Left glEnable(GL_DEPTH_TEST), right glDisable(GL_DEPTH_TEST)</translation>
    </message>
</context>
<context>
    <name>Scenes</name>
    <message>
        <source>  Im Würfelinneren befindet sich eine blaue Kugel.</source>
        <translation>  Inside the cube there is a blue sphere.</translation>
    </message>
    <message>
        <source>z-Buffer aktiviert und deaktiviert</source>
        <translation>z-buffer enabled and disabled</translation>
    </message>
    <message>
        <source>z-Buffer mit glClearDepth(0.98) initialisiert</source>
        <translation>z-buffer initialised with glClearDepth(0.98)</translation>
    </message>
    <message>
        <source>Value1: Änderung des Parameters von glClearDepth(..)</source>
        <translation>Value1: changes the parameter of glClearDepth(..)</translation>
    </message>
    <message>
        <source> Parameter = </source>
        <translation> Parameter = </translation>
    </message>
    <message>
        <source>Beispiel 6.1: Kegel und Kugel</source>
        <translation>Example 6.1: Cone and sphere</translation>
    </message>
    <message>
        <source>Beispiel 6.2: Verschlungene Tori mit und ohne Tiefentest</source>
        <translation>Example 6.2: Linked tori with and without depth test</translation>
    </message>
    <message>
        <source>Beispiel 6.3: Verschlungene Tori, Tiefentest</source>
        <translation>Example 6.3: Linked tori, depth test</translation>
    </message>
    <message>
        <source>Beispiel 6.4: Wirkung von CullFace(..) bei einem außen roten und innen grünen Würfel.</source>
        <translation>Example 6.4: Effect of CullFace(..) on a cube, red outside and green inside.</translation>
    </message>
    <message>
        <source>Beispiel 6.5: Culling bei der Darstellung der Kirche</source>
        <translation>Example 6.5: Culling in drawing the church</translation>
    </message>
    <message>
        <source>Projekt KALVEROTINEN</source>
        <translation>Project KALVEROTINEN</translation>
    </message>
    <message>
        <source>Value1 gerade:        	glCullFace(GL_FRONT)</source>
        <translation>Value1 even:          	glCullFace(GL_FRONT)</translation>
    </message>
    <message>
        <source>            ungerade:    	glCullFace(GL_FRONT_AND_BACK)</source>
        <translation>            odd:         	glCullFace(GL_FRONT_AND_BACK)</translation>
    </message>
    <message>
        <source>Value1  gerade:      	glCullFace(GL_BACK)</source>
        <translation>Value1  even:        	glCullFace(GL_BACK)</translation>
    </message>
    <message>
        <source>             ungerade:  	glCullFace(GL_FRONT)</source>
        <translation>             odd:       	glCullFace(GL_FRONT)</translation>
    </message>
    <message>
        <source>Value1 gerade:        	glEnable(GL_DEPTH_TEST)</source>
        <translation>Value1 even:          	glEnable(GL_DEPTH_TEST)</translation>
    </message>
    <message>
        <source>            ungerade:    	glDisable(GL_DEPTH_TEST)</source>
        <translation>            odd:         	glDisable(GL_DEPTH_TEST)</translation>
    </message>
    <message>
        <source>Z-Fighting: zwei Quadrate, rot hinter blau</source>
        <translation>Z-fighting: two quads, red behind blue</translation>
    </message>
    <message>
        <source>Value1: Abstand in 0,01 Einheiten, jetzt %1</source>
        <translation>Value1: distance in units of 0.01, now %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>kalverotinen: keine X11-Anzeige: DISPLAY ist nicht gesetzt, daher lässt sich kein Fenster öffnen</source>
        <translation>kalverotinen: no X11 display: DISPLAY is not set, so no window can be opened</translation>
    </message>
    <message>
        <source>kalverotinen: die X11-Anzeige &quot;%1&quot; lässt sich nicht öffnen, daher lässt sich kein Fenster öffnen</source>
        <translation>kalverotinen: the X11 display &quot;%1&quot; cannot be opened, so no window can be opened</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Bewegungen</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Projektionsart</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Perspektivprojektion</source>
        <translation>Perspective projection</translation>
    </message>
    <message>
        <source>Parallelprojektion</source>
        <translation>Parallel projection</translation>
    </message>
    <message>
        <source>Koordinatenachsen ein / aus</source>
        <translation>Coordinate axes on / off</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Bewegung aus / ein</source>
        <translation>Motion off / on</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Menüleiste</source>
        <translation>Menu bar</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Arbeitsfläche</source>
        <translation>Work area</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Scene</translation>
    </message>
</context>
<context>
    <name>VectorFile</name>
    <message>
        <source>%1 ließ sich nicht anlegen</source>
        <translation>%1 could not be started</translation>
    </message>
</context>
<context>
    <name>VolumeView</name>
    <message>
        <source>Ebene des Szenentexts</source>
        <translation>plane of the scene text</translation>
    </message>
    <message>
        <source>Sichtvolumen – Perspektive, 50° Blickwinkel</source>
        <translation>View volume – perspective, 50° field of view</translation>
    </message>
    <message>
        <source>Sichtvolumen – Parallelprojektion</source>
        <translation>View volume – parallel projection</translation>
    </message>
    <message>
        <source>Von der Seite: Tiefe vor dem Auge nach rechts, Höhe nach oben (Ausschnitt)</source>
        <translation>From the side: depth in front of the eye to the right, height up (detail)</translation>
    </message>
    <message>
        <source>Fenstertiefe über der Tiefe vor dem Auge: eine Hyperbel (Perspektive)</source>
        <translation>Window depth against depth in front of the eye: a hyperbola (perspective)</translation>
    </message>
    <message>
        <source>Fenstertiefe über der Tiefe vor dem Auge: eine Gerade (Parallelprojektion)</source>
        <translation>Window depth against depth in front of the eye: a straight line (parallel projection)</translation>
    </message>
    <message>
        <source>Tiefe vor dem Auge (z im Augenraum)</source>
        <translation>Depth in front of the eye (z in eye space)</translation>
    </message>
    <message>
        <source>In Bewegung: jedes dritte Bild</source>
        <translation>Moving: every third frame</translation>
    </message>
    <message>
        <source>Löschwert %1 ↔ Tiefe %2 vor dem Auge</source>
        <translation>clear value %1 ↔ depth %2 in front of the eye</translation>
    </message>
    <message>
        <source>Das ganze Sichtvolumen: Auge, nahe Ebene (%1), ferne Ebene (%2)</source>
        <translation>The whole view volume: eye, near plane (%1), far plane (%2)</translation>
    </message>
    <message>
        <source>0 bis %1 Einheiten</source>
        <translation>0 to %1 units</translation>
    </message>
</context>
<context>
    <name>kalv::AnimationSaving</name>
    <message>
        <source>Animation speichern …</source>
        <translation>Save animation …</translation>
    </message>
    <message>
        <source>Animation speichern</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>Animiertes GIF (*.gif)</source>
        <translation>Animated GIF (*.gif)</translation>
    </message>
    <message>
        <source>Bilder (je 100 ms):</source>
        <translation>Frames (100 ms each):</translation>
    </message>
    <message>
        <source>%1 wurde nicht gespeichert: %2</source>
        <translation>%1 was not saved: %2</translation>
    </message>
    <message>
        <source>die Zeichenfläche ist nicht zu sehen</source>
        <translation>the drawing area is not shown</translation>
    </message>
    <message>
        <source>Animation wird gespeichert …</source>
        <translation>Saving animation …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>zu wenig Speicher</source>
        <translation>not enough memory</translation>
    </message>
</context>
<context>
    <name>kalv::CallsPanel</name>
    <message>
        <source>depth: der Wert, mit dem glClear den Tiefenpuffer füllt; kleiner → Fernes fällt weg</source>
        <translation>depth: the value glClear fills the depth buffer with; smaller → distant things drop out</translation>
    </message>
    <message>
        <source>zNear: Abstand der nahen Ebene vom Auge; kleiner → weniger Genauigkeit in der Ferne</source>
        <translation>zNear: distance of the near plane from the eye; smaller → less precision in the distance</translation>
    </message>
    <message>
        <source>zFar: Abstand der fernen Ebene vom Auge; was dahinter liegt, wird abgeschnitten</source>
        <translation>zFar: distance of the far plane from the eye; whatever lies beyond is clipped</translation>
    </message>
    <message>
        <source>GL_CULL_FACE: an → die Flächen der Seite von glCullFace werden nicht gezeichnet</source>
        <translation>GL_CULL_FACE: on → the faces of glCullFace&apos;s side are not drawn</translation>
    </message>
    <message>
        <source>mode: welche Seite wegfällt, wenn GL_CULL_FACE an ist</source>
        <translation>mode: which side is dropped while GL_CULL_FACE is on</translation>
    </message>
    <message>
        <source>func: wann ein Fragment den gespeicherten Tiefenwert besiegt (GL_LESS: wenn es näher ist)</source>
        <translation>func: when a fragment beats the stored depth (GL_LESS: when it is nearer)</translation>
    </message>
    <message>
        <source>flag: GL_FALSE → der Test gilt weiter, aber kein Tiefenwert wird geschrieben</source>
        <translation>flag: GL_FALSE → the test still applies, but no depth is written</translation>
    </message>
    <message>
        <source>nearVal: der gespeicherte Tiefenwert der nahen Ebene (0 bis 1)</source>
        <translation>nearVal: the stored depth of the near plane (0 to 1)</translation>
    </message>
    <message>
        <source>farVal: der gespeicherte Tiefenwert der fernen Ebene (0 bis 1)</source>
        <translation>farVal: the stored depth of the far plane (0 to 1)</translation>
    </message>
    <message>
        <source>factor: Versatz der Tiefe je Neigung der Fläche; größer → schräge Flächen rücken weiter weg</source>
        <translation>factor: depth offset per slope of the face; larger → sloped faces move further away</translation>
    </message>
    <message>
        <source>units: Versatz in kleinsten Tiefenschritten des Puffers</source>
        <translation>units: offset in the buffer&apos;s smallest depth steps</translation>
    </message>
    <message>
        <source>mode: welche Umlaufrichtung der Ecken die Vorderseite ist</source>
        <translation>mode: which winding of the corners is the front face</translation>
    </message>
    <message>
        <source>Aufrufe des Bildes</source>
        <translation>Calls of the frame</translation>
    </message>
    <message>
        <source>Zustand hinzufügen</source>
        <translation>Add state</translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Reset everything</translation>
    </message>
    <message>
        <source>Zahlen ziehen (Umschalt: fein) oder eintippen, Namen anklicken</source>
        <translation>Drag numbers (Shift: fine) or type them, click names</translation>
    </message>
    <message>
        <source>GL-Aufrufe</source>
        <translation>GL calls</translation>
    </message>
    <message>
        <source>%1 – veraltet</source>
        <translation>%1 – outdated</translation>
    </message>
    <message>
        <source>Labor:</source>
        <translation>Lab:</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Z-Fighting-Szene</source>
        <translation>Z-fighting scene</translation>
    </message>
    <message>
        <source>Tiefenpuffer:</source>
        <translation>Depth buffer:</translation>
    </message>
    <message>
        <source>des Fensters</source>
        <translation>the window&apos;s</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>Szene des Labors</source>
        <translation>The lab&apos;s scene</translation>
    </message>
    <message>
        <source>Tiefenpuffer des Bildes</source>
        <translation>The picture&apos;s depth buffer</translation>
    </message>
</context>
<context>
    <name>kalv::CallsTool</name>
    <message>
        <source>GL-Aufrufe</source>
        <translation>GL calls</translation>
    </message>
</context>
<context>
    <name>kalv::ChoiceBars</name>
    <message>
        <source>Wahlen der Klasse</source>
        <translation>The class&apos;s choices</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>kalv::ClassChart</name>
    <message>
        <source>Klassenergebnis: %1</source>
        <translation>Class results: %1</translation>
    </message>
    <message>
        <source>Ergebnisdateien gezählt: %1</source>
        <translation>Result files counted: %1</translation>
    </message>
    <message>
        <source>Nicht gezählt:
%1</source>
        <translation>Not counted:
%1</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Picture %1</translation>
    </message>
    <message>
        <source>%1 (%2×)</source>
        <translation>%1 (%2×)</translation>
    </message>
    <message>
        <source>Richtige Antworten zeigen</source>
        <translation>Show the right answers</translation>
    </message>
    <message>
        <source>Seite %1: %2</source>
        <translation>Page %1: %2</translation>
    </message>
</context>
<context>
    <name>kalv::ComparePanel</name>
    <message>
        <source>gleich</source>
        <translation>the same</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <source>Wischen</source>
        <translation>Wipe</translation>
    </message>
    <message>
        <source>Unterschied</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Als Vergleich festhalten</source>
        <translation>Keep for comparing</translation>
    </message>
    <message>
        <source>Eingaben (A | B)</source>
        <translation>Inputs (A | B)</translation>
    </message>
    <message>
        <source>GL-Zustand nach dem Bild (A | B)</source>
        <translation>GL state after the picture (A | B)</translation>
    </message>
    <message>
        <source>Je Objekt</source>
        <translation>Per object</translation>
    </message>
    <message>
        <source>Noch kein Bild B: „Als Vergleich festhalten“ hält das Bild auf dem Schirm als B fest.</source>
        <translation>No picture B yet: “Keep for comparing” keeps the picture on screen as B.</translation>
    </message>
    <message>
        <source>%1 Pixel verschieden</source>
        <translation>%1 pixels differ</translation>
    </message>
</context>
<context>
    <name>kalv::CompareTool</name>
    <message>
        <source>%1 Pixel verschieden</source>
        <translation>%1 pixels differ</translation>
    </message>
    <message>
        <source>frisch</source>
        <translation>fresh</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Achsen</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>ganz</source>
        <translation>whole</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Textgröße</source>
        <translation>Text size</translation>
    </message>
    <message>
        <source>davor</source>
        <translation>before</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Zu wenig Speicher für das Bild B.</source>
        <translation>Not enough memory for picture B.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Änderungen</source>
        <translation>Edits</translation>
    </message>
</context>
<context>
    <name>kalv::DepthLegendPane</name>
    <message>
        <source>Legende der Tiefenansicht</source>
        <translation>Depth view legend</translation>
    </message>
</context>
<context>
    <name>kalv::DepthScaleItems</name>
    <message>
        <source>Grauskala der Tiefe</source>
        <translation>Depth grey scale</translation>
    </message>
</context>
<context>
    <name>kalv::DepthTool</name>
    <message>
        <source>Tiefenpuffer anzeigen</source>
        <translation>Show depth buffer</translation>
    </message>
    <message>
        <source>Tiefe linear anzeigen</source>
        <translation>Show depth linearly</translation>
    </message>
</context>
<context>
    <name>kalv::FrameLoop</name>
    <message>
        <source>Der OpenGL-Kontext konnte nicht aktiviert werden.</source>
        <translation>The OpenGL context could not be made current.</translation>
    </message>
</context>
<context>
    <name>kalv::FrameStepping</name>
    <message>
        <source>Schritt für Schritt</source>
        <translation>Step by step</translation>
    </message>
</context>
<context>
    <name>kalv::GuideWindow</name>
    <message>
        <source>Anleitung für den Unterricht</source>
        <translation>Teaching guide</translation>
    </message>
    <message>
        <source>Diese Anleitung gibt es nur auf Deutsch.</source>
        <translation>This guide is in German only.</translation>
    </message>
</context>
<context>
    <name>kalv::HistoryPanel</name>
    <message>
        <source>Pixel-Geschichte</source>
        <translation>Pixel history</translation>
    </message>
    <message>
        <source>Pixel-Geschichte bis Schritt %1</source>
        <translation>Pixel history up to step %1</translation>
    </message>
    <message>
        <source>%1 – veraltet</source>
        <translation>%1 – outdated</translation>
    </message>
</context>
<context>
    <name>kalv::HistoryTool</name>
    <message>
        <source>Pixel-Geschichte</source>
        <translation>Pixel history</translation>
    </message>
</context>
<context>
    <name>kalv::InputFile</name>
    <message>
        <source>ist ein Ordner, keine Datei</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>ist keine Datei (ein Gerät oder eine Pipe)</source>
        <translation>is not a file (a device or a pipe)</translation>
    </message>
    <message>
        <source>ist zu groß (%1 MB, höchstens %2 MB)</source>
        <translation>is too large (%1 MB, at most %2 MB)</translation>
    </message>
</context>
<context>
    <name>kalv::LessonClassroom</name>
    <message>
        <source>Antworten speichern …</source>
        <translation>Save answers …</translation>
    </message>
    <message>
        <source>Klassenergebnis …</source>
        <translation>Class results …</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken …</source>
        <translation>Print worksheet …</translation>
    </message>
    <message>
        <source>Lösungen drucken …</source>
        <translation>Print answer key …</translation>
    </message>
    <message>
        <source>%1 wurde nicht gespeichert: %2</source>
        <translation>%1 was not saved: %2</translation>
    </message>
    <message>
        <source>Keine Lektion offen.</source>
        <translation>No lesson open.</translation>
    </message>
    <message>
        <source>Antworten speichern</source>
        <translation>Save answers</translation>
    </message>
    <message>
        <source>Dein Name oder ein Pseudonym:</source>
        <translation>Your name or a pseudonym:</translation>
    </message>
    <message>
        <source>Ergebnisse (*.kalv-result.json)</source>
        <translation>Results (*.kalv-result.json)</translation>
    </message>
    <message>
        <source>Klassenergebnis: Ergebnisdateien wählen</source>
        <translation>Class results: choose result files</translation>
    </message>
    <message>
        <source>Ergebnisse (*.kalv-result.json);;Alle Dateien (*)</source>
        <translation>Results (*.kalv-result.json);;All files (*)</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Print worksheet</translation>
    </message>
    <message>
        <source>Lösungen drucken</source>
        <translation>Print answer key</translation>
    </message>
    <message>
        <source>-arbeitsblatt.pdf</source>
        <translation>-worksheet.pdf</translation>
    </message>
    <message>
        <source>-loesungen.pdf</source>
        <translation>-answer-key.pdf</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>kalv::LessonPanel</name>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Lektion</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Picture %1</translation>
    </message>
    <message>
        <source>Richtig.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Leider falsch: richtig ist %1.</source>
        <translation>Not quite: %1 is right.</translation>
    </message>
    <message>
        <source>%1 von %2 richtig</source>
        <translation>%1 of %2 right</translation>
    </message>
    <message>
        <source>weil …</source>
        <translation>because …</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Vorhersage</source>
        <translation>Prediction</translation>
    </message>
    <message>
        <source>Wie sicher? Dann zeigt sich die Antwort.</source>
        <translation>How sure? Then the answer shows.</translation>
    </message>
    <message>
        <source>Vorige Seite (Strg+Bild auf)</source>
        <translation>Previous page (Ctrl+Page Up)</translation>
    </message>
    <message>
        <source>Nächste Seite (Strg+Bild ab)</source>
        <translation>Next page (Ctrl+Page Down)</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Die Szene entspricht nicht mehr Seite %1.</source>
        <translation>The scene no longer matches page %1.</translation>
    </message>
    <message>
        <source>Zurück zu Seite %1</source>
        <translation>Back to page %1</translation>
    </message>
</context>
<context>
    <name>kalv::LessonPlayer</name>
    <message>
        <source>Lektion öffnen …</source>
        <translation>Open lesson …</translation>
    </message>
    <message>
        <source>Lektionen</source>
        <translation>Lessons</translation>
    </message>
    <message>
        <source>Lektion öffnen</source>
        <translation>Open lesson</translation>
    </message>
    <message>
        <source>Lektionen (*.kalv.json);;Alle Dateien (*)</source>
        <translation>Lessons (*.kalv.json);;All files (*)</translation>
    </message>
    <message>
        <source>Lektion</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Pixel-Geschichte von %1,%2:</source>
        <translation>Pixel history of %1,%2:</translation>
    </message>
    <message>
        <source>Lektion beenden</source>
        <translation>End lesson</translation>
    </message>
    <message>
        <source>Die Antworten in „%1“ sind noch nicht gespeichert.</source>
        <translation>The answers in “%1” are not saved yet.</translation>
    </message>
    <message>
        <source>Vorher speichern?</source>
        <translation>Save them first?</translation>
    </message>
    <message>
        <source>Speichern …</source>
        <translation>Save …</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nächste Lektionsseite</source>
        <translation>Next lesson page</translation>
    </message>
    <message>
        <source>Vorige Lektionsseite</source>
        <translation>Previous lesson page</translation>
    </message>
    <message>
        <source>%1: die Lektion hat %2 Seiten, keine %3.</source>
        <translation>%1: the lesson has %2 pages, no page %3.</translation>
    </message>
</context>
<context>
    <name>kalv::LessonRecorder</name>
    <message>
        <source>Lektion speichern …</source>
        <translation>Save lesson …</translation>
    </message>
    <message>
        <source>Lektion speichern</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>%1 wurde nicht gespeichert: %2</source>
        <translation>%1 was not saved: %2</translation>
    </message>
    <message>
        <source>Lektionen (*.kalv.json)</source>
        <translation>Lessons (*.kalv.json)</translation>
    </message>
    <message>
        <source> – Frage: %1</source>
        <translation> – question: %1</translation>
    </message>
    <message>
        <source>Zustand als Lektionsseite aufnehmen …</source>
        <translation>Record state as lesson page …</translation>
    </message>
    <message>
        <source>Seite %1 aufgenommen: %2</source>
        <translation>Page %1 recorded: %2</translation>
    </message>
</context>
<context>
    <name>kalv::LessonTitleDialog</name>
    <message>
        <source>Lektion speichern</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Sprache der Texte:</source>
        <translation>Language of the texts:</translation>
    </message>
</context>
<context>
    <name>kalv::OutputFile</name>
    <message>
        <source>ist ein Ordner, keine Datei</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>der Name ist zu lang für das Dateisystem</source>
        <translation>the name is too long for the file system</translation>
    </message>
    <message>
        <source>an der Pipe liest niemand</source>
        <translation>nobody reads from the pipe</translation>
    </message>
</context>
<context>
    <name>kalv::PageDialog</name>
    <message>
        <source>keine Frage</source>
        <translation>no question</translation>
    </message>
    <message>
        <source>Welches Objekt gewinnt dieses Pixel?</source>
        <translation>Which object wins this pixel?</translation>
    </message>
    <message>
        <source>Notiz:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Frage:</source>
        <translation>Question:</translation>
    </message>
    <message>
        <source>Fragetext:</source>
        <translation>Question text:</translation>
    </message>
    <message>
        <source>Pixel:</source>
        <translation>Pixel:</translation>
    </message>
    <message>
        <source>Objekte:</source>
        <translation>Objects:</translation>
    </message>
    <message>
        <source>Richtige Antwort:</source>
        <translation>Right answer:</translation>
    </message>
    <message>
        <source>Der Fragetext fehlt.</source>
        <translation>The question text is missing.</translation>
    </message>
    <message>
        <source>Die richtige Antwort muss eine der %1 Möglichkeiten sein.</source>
        <translation>The right answer must be one of the %1 choices.</translation>
    </message>
    <message>
        <source>Mindestens ein Objekt fehlt.</source>
        <translation>At least one object is missing.</translation>
    </message>
    <message>
        <source>X,Y im Bild von %1 × %2, oben links 0,0</source>
        <translation>X,Y in the picture of %1 × %2, top left 0,0</translation>
    </message>
    <message>
        <source>durch Kommas getrennt, z. B. %1, %2</source>
        <translation>separated by commas, e.g. %1, %2</translation>
    </message>
    <message>
        <source>Ein Klick wählt das Pixel</source>
        <translation>A click chooses the pixel</translation>
    </message>
    <message>
        <source>Bild der Szene</source>
        <translation>Picture of the scene</translation>
    </message>
    <message>
        <source>Zustand als Lektionsseite aufnehmen</source>
        <translation>Record state as lesson page</translation>
    </message>
    <message>
        <source>Welches Bild? (die Seite davor oder diese)</source>
        <translation>Which picture? (the page before or this one)</translation>
    </message>
</context>
<context>
    <name>kalv::PictureSaving</name>
    <message>
        <source>Bild speichern …</source>
        <translation>Save picture …</translation>
    </message>
    <message>
        <source>Es wird gerade kein Bild gezeigt.</source>
        <translation>No picture is being shown.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden.
%1
%2</source>
        <translation>The picture could not be saved.
%1
%2</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden: zu wenig Speicher.</source>
        <translation>The picture could not be saved: not enough memory.</translation>
    </message>
    <message>
        <source>zu wenig Speicher</source>
        <translation>not enough memory</translation>
    </message>
</context>
<context>
    <name>kalv::PointerReadout</name>
    <message>
        <source>Bild B: %1</source>
        <translation>Picture B: %1</translation>
    </message>
    <message>
        <source>Bild B: keine Tiefe an diesem Pixel</source>
        <translation>Picture B: no depth at this pixel</translation>
    </message>
</context>
<context>
    <name>kalv::PointerRouting</name>
    <message>
        <source>Ansicht zurücksetzen</source>
        <translation>Reset view</translation>
    </message>
</context>
<context>
    <name>kalv::ProjectorItems</name>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Bedienelemente ausblenden</source>
        <translation>Hide controls</translation>
    </message>
    <message>
        <source>Textgröße</source>
        <translation>Text size</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Bedienelemente neben der Szene</source>
        <translation>Controls beside the scene</translation>
    </message>
</context>
<context>
    <name>kalv::SceneCover</name>
    <message>
        <source>Erst vorhersagen, dann sehen: die Szene erscheint nach der Antwort.</source>
        <translation>Predict first, then see: the scene appears after the answer.</translation>
    </message>
</context>
<context>
    <name>kalv::ScrollingPanel</name>
    <message>
        <source>Werkzeugfeld</source>
        <translation>Tool panel</translation>
    </message>
</context>
<context>
    <name>kalv::StartHint</name>
    <message>
        <source>Ein Beispiel wählen: im Menü oben oder mit %1 … %2.</source>
        <translation>Choose an example: in the menu at the top or with %1 … %2.</translation>
    </message>
    <message>
        <source>Rechte Maustaste auf der Szene: Werkzeuge und Ansicht.</source>
        <translation>Right mouse button on the scene: tools and view.</translation>
    </message>
    <message>
        <source>Hinweis zum Start</source>
        <translation>Where to begin</translation>
    </message>
    <message>
        <source>F1: Anleitung für den Unterricht.</source>
        <translation>F1: guide for teaching.</translation>
    </message>
</context>
<context>
    <name>kalv::StatePanel</name>
    <message>
        <source>GL-Zustand</source>
        <translation>GL state</translation>
    </message>
    <message>
        <source>nach dem Bild</source>
        <translation>after the frame</translation>
    </message>
    <message>
        <source>während: Löschen</source>
        <translation>during: the clear</translation>
    </message>
    <message>
        <source>während: %1</source>
        <translation>during: %1</translation>
    </message>
    <message>
        <source>Je Objekt</source>
        <translation>Per object</translation>
    </message>
</context>
<context>
    <name>kalv::StateTool</name>
    <message>
        <source>GL-Zustand anzeigen</source>
        <translation>Show GL state</translation>
    </message>
</context>
<context>
    <name>kalv::StepCaption</name>
    <message>
        <source>an (%1)</source>
        <translation>on (%1)</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Löschen (glClear)</source>
        <translation>Clear (glClear)</translation>
    </message>
    <message>
        <source>Schritt %1 von %2: %3</source>
        <translation>Step %1 of %2: %3</translation>
    </message>
    <message>
        <source>Tiefentest %1 · Löschwert %2 · Culling %3</source>
        <translation>Depth test %1 · clear value %2 · culling %3</translation>
    </message>
    <message>
        <source>Schritt für Schritt</source>
        <translation>Step by step</translation>
    </message>
</context>
<context>
    <name>kalv::TForm1</name>
    <message>
        <source>Tiefe unter dem Zeiger</source>
        <translation>Depth under the pointer</translation>
    </message>
</context>
<context>
    <name>kalv::ValueKeys</name>
    <message>
        <source>Value1</source>
        <translation>Value1</translation>
    </message>
    <message>
        <source>Value1 = %1</source>
        <translation>Value1 = %1</translation>
    </message>
</context>
<context>
    <name>kalv::VolumeTool</name>
    <message>
        <source>Sichtvolumen</source>
        <translation>View volume</translation>
    </message>
    <message>
        <source>Als SVG speichern …</source>
        <translation>Save as SVG …</translation>
    </message>
    <message>
        <source>Es wird gerade keine Abbildung gezeigt.</source>
        <translation>No figure is shown at the moment.</translation>
    </message>
    <message>
        <source>Die Abbildung konnte nicht gespeichert werden.
%1
%2</source>
        <translation>The figure could not be saved.
%1
%2</translation>
    </message>
    <message>
        <source>Als SVG speichern</source>
        <translation>Save as SVG</translation>
    </message>
    <message>
        <source>Sichtvolumen.svg</source>
        <translation>View-volume.svg</translation>
    </message>
    <message>
        <source>SVG-Grafiken (*.svg);;PDF-Dokumente (*.pdf)</source>
        <translation>SVG graphics (*.svg);;PDF documents (*.pdf)</translation>
    </message>
</context>
<context>
    <name>kalv::WriteFailure</name>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
</context>
</TS>
