<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is a symbolic link, which is never written through</source>
        <translation>es ist eine symbolische Verknüpfung, über die nie geschrieben wird</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>es ist eine symbolische Verknüpfung auf eine Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Clockmark</source>
        <translation>Über Clockmark</translation>
    </message>
    <message>
        <source>Clockmark</source>
        <translation>Clockmark</translation>
    </message>
    <message>
        <source>A personal work-time clock. Free software, made with Qt.</source>
        <translation>Eine persönliche Arbeitszeituhr. Freie Software, erstellt mit Qt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clockmark %1</source>
        <translation>Clockmark %1</translation>
    </message>
</context>
<context>
    <name>CAwayOffers</name>
    <message numerus="yes">
        <source>Away from %1 to %2 (%n min)</source>
        <translation>
            <numerusform>Abwesend von %1 bis %2 (%n Min.)</numerusform>
            <numerusform>Abwesend von %1 bis %2 (%n Min.)</numerusform>
        </translation>
    </message>
    <message>
        <source>Were you on a break?</source>
        <translation>Waren Sie in der Pause?</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Keep as work</source>
        <translation>Als Arbeitszeit behalten</translation>
    </message>
    <message>
        <source>I had left for the day</source>
        <translation>Ich hatte schon Feierabend</translation>
    </message>
    <message>
        <source>Punch IN at %1?</source>
        <translation>Um %1 Kommen stempeln?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message>
        <source>You were punched IN. How should this time count?</source>
        <translation>Sie waren eingestempelt. Wie soll diese Zeit gewertet werden?</translation>
    </message>
</context>
<context>
    <name>CBalanceLine</name>
    <message>
        <source>Day off: %1</source>
        <translation>Freier Tag: %1</translation>
    </message>
</context>
<context>
    <name>CClockmarkDlg</name>
    <message>
        <source>Clockmark Application</source>
        <translation>Clockmark</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Entry Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Entry Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Punch IN</source>
        <translation>Kommen stempeln</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Total time reported: %s</source>
        <translation>Erfasste Gesamtzeit: %s</translation>
    </message>
    <message>
        <source>There is 8 hour(s) and 0 minute(s) left of this day...</source>
        <translation>Heute noch 8 Stunden und 0 Minuten...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Clockmark</source>
        <translation>&amp;Clockmark</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>%1

The days read before stay on show. The damaged file will be kept aside at the next change; &quot;clockmark salvage&quot; tells what can be recovered from it.</source>
        <translation>%1

Die bereits gelesenen Tage bleiben angezeigt. Die beschädigte Datei wird bei der nächsten Änderung beiseitegelegt; „clockmark salvage“ zeigt, was sich daraus retten lässt.</translation>
    </message>
    <message numerus="yes">
        <source>A copy from another computer disagrees on %n day(s). &lt;a href=&quot;#&quot;&gt;Choose what to keep...&lt;/a&gt;</source>
        <translation>
            <numerusform>Eine Kopie von einem anderen Computer weicht an %n Tag ab. &lt;a href=&quot;#&quot;&gt;Auswählen, was bleibt...&lt;/a&gt;</numerusform>
            <numerusform>Eine Kopie von einem anderen Computer weicht an %n Tagen ab. &lt;a href=&quot;#&quot;&gt;Auswählen, was bleibt...&lt;/a&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflict copy(ies) of the data file cannot be read and were left as they are (see &quot;clockmark sync-status&quot;).</source>
        <translation>
            <numerusform>%n Konfliktkopie der Datendatei ist nicht lesbar und wurde unverändert gelassen (siehe „clockmark sync-status“).</numerusform>
            <numerusform>%n Konfliktkopien der Datendatei sind nicht lesbar und wurden unverändert gelassen (siehe „clockmark sync-status“).</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep this time anyway?</source>
        <translation>Diese Uhrzeit trotzdem übernehmen?</translation>
    </message>
    <message>
        <source>%1

The day is shown empty and is left unchanged in the data file until its times are corrected.</source>
        <translation>%1

Der Tag wird leer angezeigt und bleibt in der Datendatei unverändert, bis seine Zeiten korrigiert sind.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Day on show</source>
        <translation>Angezeigter Tag</translation>
    </message>
    <message>
        <source>Entries of the day</source>
        <translation>Buchungen des Tages</translation>
    </message>
    <message numerus="yes">
        <source>The data file holds %n day(s) twice; only the first is shown and changed. &lt;a href=&quot;#&quot;&gt;Choose what to keep...&lt;/a&gt;</source>
        <translation>
            <numerusform>Die Datendatei enthält %n Tag doppelt; nur der erste Eintrag wird angezeigt und geändert. &lt;a href=&quot;#&quot;&gt;Auswählen, was bleibt...&lt;/a&gt;</numerusform>
            <numerusform>Die Datendatei enthält %n Tage doppelt; nur der jeweils erste Eintrag wird angezeigt und geändert. &lt;a href=&quot;#&quot;&gt;Auswählen, was bleibt...&lt;/a&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CCommandActions</name>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Stempeln</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Day &amp;off...</source>
        <translation>Freier &amp;Tag...</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>Be&amp;richt...</translation>
    </message>
    <message>
        <source>Resolve Sync &amp;Conflicts...</source>
        <translation>Sync-&amp;Konflikte lösen...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Launch Application &amp;Help</source>
        <translation>&amp;Hilfe anzeigen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
</context>
<context>
    <name>CConflictDlg</name>
    <message>
        <source>Synced copies disagree</source>
        <translation>Synchronisierte Kopien weichen ab</translation>
    </message>
    <message>
        <source>This computer&apos;s data file and a conflict copy from another computer hold different entries for this day. Choose what the day is to hold; nothing is changed until you choose.</source>
        <translation>Die Datendatei dieses Computers und eine Konfliktkopie von einem anderen Computer enthalten für diesen Tag unterschiedliche Buchungen. Wählen Sie, was der Tag enthalten soll; bis dahin wird nichts geändert.</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>Conflict copy</source>
        <translation>Konfliktkopie</translation>
    </message>
    <message>
        <source>Keep the &amp;data file&apos;s</source>
        <translation>&amp;Datendatei behalten</translation>
    </message>
    <message>
        <source>Take the &amp;copy&apos;s</source>
        <translation>&amp;Kopie übernehmen</translation>
    </message>
    <message>
        <source>&amp;Both in time order</source>
        <translation>&amp;Beide nach Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1, %2&lt;/b&gt; (%n day(s) waiting)</source>
        <translation>
            <numerusform>&lt;b&gt;%1, %2&lt;/b&gt; (%n Tag wartet)</numerusform>
            <numerusform>&lt;b&gt;%1, %2&lt;/b&gt; (%n Tage warten)</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy: %1</source>
        <translation>Die Kopie: %1</translation>
    </message>
    <message>
        <source>Both in time order: %1. A time that both hold is taken once.</source>
        <translation>Beide nach Uhrzeit: %1. Eine Uhrzeit, die in beiden steht, wird nur einmal übernommen.</translation>
    </message>
    <message>
        <source>A day stored twice</source>
        <translation>Ein doppelt gespeicherter Tag</translation>
    </message>
    <message>
        <source>The data file holds two records for this day, and only the first is shown and changed. Choose what the day is to hold; nothing is changed until you choose.</source>
        <translation>Die Datendatei enthält für diesen Tag zwei Einträge, und nur der erste wird angezeigt und geändert. Wählen Sie, was der Tag enthalten soll; bis dahin wird nichts geändert.</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Erster Eintrag</translation>
    </message>
    <message>
        <source>Second record</source>
        <translation>Zweiter Eintrag</translation>
    </message>
    <message>
        <source>Keep the &amp;first</source>
        <translation>&amp;Ersten behalten</translation>
    </message>
    <message>
        <source>Take the &amp;second</source>
        <translation>&amp;Zweiten übernehmen</translation>
    </message>
</context>
<context>
    <name>CDataSettingsPage</name>
    <message>
        <source>Data Settings</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Programmdaten</translation>
    </message>
    <message>
        <source>Storage folder for application data:</source>
        <translation>Speicherordner für die Programmdaten:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Backup Data...</source>
        <translation>Daten sichern...</translation>
    </message>
    <message>
        <source>Export an xml-file from the application data folder for backup purposes</source>
        <translation>Exportiert eine XML-Datei aus dem Datenordner als Sicherung</translation>
    </message>
    <message>
        <source>Import Data...</source>
        <translation>Daten importieren...</translation>
    </message>
    <message>
        <source>Imports an xml-file created with backup feature or from storage</source>
        <translation>Importiert eine XML-Datei aus einer Sicherung oder einem Speicherordner</translation>
    </message>
    <message>
        <source>Import Old Data...</source>
        <translation>Alte Daten importieren...</translation>
    </message>
    <message>
        <source>For compatibility with old releases using dat-files</source>
        <translation>Für ältere Versionen, die dat-Dateien verwenden</translation>
    </message>
    <message>
        <source>Clockmark Backup  (*.xml)</source>
        <translation>Clockmark-Sicherung  (*.xml)</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Erfolgreich!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Select storage folder for application data</source>
        <translation>Speicherordner für die Programmdaten wählen</translation>
    </message>
    <message>
        <source>Changing this setting will not have any effect until the application is restarted!</source>
        <translation>Diese Änderung wird erst nach einem Neustart des Programms wirksam!</translation>
    </message>
    <message>
        <source>Restart required!</source>
        <translation>Neustart erforderlich!</translation>
    </message>
    <message>
        <source>Specify the file where application data should be stored</source>
        <translation>Datei wählen, in der die Programmdaten gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Backup successfully created</source>
        <translation>Sicherung erfolgreich erstellt</translation>
    </message>
    <message>
        <source>Failure to backup time data!</source>
        <translation>Die Zeitdaten konnten nicht gesichert werden!</translation>
    </message>
    <message>
        <source>Specify the file that should be imported</source>
        <translation>Datei wählen, die importiert werden soll</translation>
    </message>
    <message>
        <source>The data could not be imported.</source>
        <translation>Die Daten konnten nicht importiert werden.</translation>
    </message>
    <message>
        <source>Importing it replaces all data; the data file it replaces is kept beside it under a second name.
Do you want to continue?</source>
        <translation>Der Import ersetzt alle Daten; die bisherige Datendatei wird unter einem anderen Namen daneben aufbewahrt.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Replace all data?</source>
        <translation>Alle Daten ersetzen?</translation>
    </message>
    <message>
        <source>Select folder for dat-files to import</source>
        <translation>Ordner mit den zu importierenden dat-Dateien wählen</translation>
    </message>
    <message>
        <source>Found nothing to import!</source>
        <translation>Nichts zum Importieren gefunden!</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Imported %1 entries; these lines hold no time and were skipped:
%2</source>
        <translation>%1 Buchungen importiert; diese Zeilen enthalten keine Uhrzeit und wurden übersprungen:
%2</translation>
    </message>
    <message>
        <source>Storage folder for application data</source>
        <translation>Speicherordner für die Anwendungsdaten</translation>
    </message>
</context>
<context>
    <name>CDayOffDlg</name>
    <message>
        <source>Day Off</source>
        <translation>Freier Tag</translation>
    </message>
    <message>
        <source>This day is</source>
        <translation>Dieser Tag ist</translation>
    </message>
    <message>
        <source>Vacation, sick days and public holidays owe no work; time off in lieu keeps the day&apos;s target, paid from the balance.</source>
        <translation>Urlaub, Krankheit und Feiertage erfordern keine Arbeit; Freizeitausgleich behält die Sollzeit des Tages und geht vom Saldo ab.</translation>
    </message>
    <message>
        <source>&amp;None (a working day)</source>
        <translation>&amp;Kein freier Tag (Arbeitstag)</translation>
    </message>
</context>
<context>
    <name>CDesktop</name>
    <message>
        <source>This desktop has no notification area for the tray icon, so &quot;%1&quot; in Settings &gt; %2 has no effect: Clockmark stays in the taskbar.</source>
        <translation>Diese Arbeitsumgebung hat keinen Infobereich für das Symbol, daher wirkt „%1“ in Einstellungen &gt; %2 nicht: Clockmark bleibt in der Taskleiste.</translation>
    </message>
    <message>
        <source>The data folder is now &quot;%1&quot; in the settings; this takes effect at the next start of Clockmark. Until then Clockmark goes on keeping its data, days off and history in &quot;%2&quot;.</source>
        <translation>Als Datenordner ist jetzt „%1“ eingestellt; das gilt ab dem nächsten Start von Clockmark. Bis dahin behält Clockmark seine Daten, freien Tage und den Verlauf in „%2“.</translation>
    </message>
</context>
<context>
    <name>CEntryList</name>
    <message>
        <source>Added on %1, after the day was over</source>
        <translation>Am %1 nachträglich hinzugefügt</translation>
    </message>
    <message>
        <source>Changed on %1, after the day was over; it was %2</source>
        <translation>Am %1 nachträglich geändert; vorher %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Day &amp;off...</source>
        <translation>Freier &amp;Tag...</translation>
    </message>
</context>
<context>
    <name>CEntrySettingsPage</name>
    <message>
        <source>Entry Settings</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>IN Reminder</source>
        <translation>Kommen-Erinnerung</translation>
    </message>
    <message>
        <source>Reminder timeout in minutes:</source>
        <translation>Erinnern nach (Minuten):</translation>
    </message>
    <message>
        <source>Show the reminders as desktop notifications with buttons, where the desktop offers them; otherwise as question windows</source>
        <translation>Erinnerungen als Desktop-Benachrichtigungen mit Schaltflächen anzeigen, sofern die Arbeitsumgebung sie bietet; sonst als Rückfragefenster</translation>
    </message>
    <message>
        <source>Away threshold in minutes (0 = off):</source>
        <translation>Abwesenheit ab (Minuten, 0 = aus):</translation>
    </message>
    <message>
        <source>Back after the screen was locked, the computer asleep or idle for longer than this while punched IN, offer the time away as a break</source>
        <translation>War während der Arbeitszeit der Bildschirm länger als diese Dauer gesperrt, der Computer im Ruhezustand oder inaktiv, bei der Rückkehr die Abwesenheit als Pause anbieten</translation>
    </message>
    <message>
        <source>Reminder timeout in minutes</source>
        <translation>Erinnerung nach Minuten</translation>
    </message>
    <message>
        <source>Away threshold in minutes (0 = off)</source>
        <translation>Abwesenheit ab Minuten (0 = aus)</translation>
    </message>
    <message>
        <source>Use &amp;IN entry reminder</source>
        <translation>An das &amp;Kommen-Stempeln erinnern</translation>
    </message>
    <message>
        <source>Make a new entry at program &amp;start</source>
        <translation>Beim Programm&amp;start stempeln</translation>
    </message>
    <message>
        <source>Make a new entry at program &amp;termination</source>
        <translation>Beim &amp;Beenden des Programms stempeln</translation>
    </message>
    <message>
        <source>&amp;Remind me if no OUT entry was registered the previous day</source>
        <translation>&amp;Erinnern, wenn am Vortag kein Gehen gestempelt wurde</translation>
    </message>
    <message>
        <source>Reminders as &amp;notifications</source>
        <translation>Erinnerungen als Be&amp;nachrichtigungen</translation>
    </message>
</context>
<context>
    <name>CExportPage</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export Dates</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
</context>
<context>
    <name>CExportSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Export To:</source>
        <translation>Exportieren nach:</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Comma Separated List</source>
        <translation>Kommagetrennte Liste</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Nur Text</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Exportformat</translation>
    </message>
    <message>
        <source>Layout with the entries in columns</source>
        <translation>Aufbau mit den Buchungen in Spalten</translation>
    </message>
    <message>
        <source>Layout with the entries in rows</source>
        <translation>Aufbau mit den Buchungen in Zeilen</translation>
    </message>
    <message>
        <source>&amp;Column</source>
        <translation>&amp;Spaltenweise</translation>
    </message>
    <message>
        <source>&amp;Row</source>
        <translation>&amp;Zeilenweise</translation>
    </message>
    <message>
        <source>Include calculated &amp;timespan in export</source>
        <translation>Berechnete Zeitspanne mit e&amp;xportieren</translation>
    </message>
</context>
<context>
    <name>CExportSheet</name>
    <message>
        <source>Export Clockmarks</source>
        <translation>Buchungen exportieren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Export!</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>From (%1) is after To (%2), so there is no day to export.

Swap the dates and export from %2 to %1?</source>
        <translation>Das Von-Datum (%1) liegt nach dem Bis-Datum (%2), daher gibt es keinen Tag zu exportieren.

Daten tauschen und von %2 bis %1 exportieren?</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingsPage</name>
    <message>
        <source>General Settings</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Lunch Calculations</source>
        <translation>Mittagspause</translation>
    </message>
    <message>
        <source>Lunchtime in minutes:</source>
        <translation>Mittagspause in Minuten:</translation>
    </message>
    <message>
        <source>Workaholic Settings</source>
        <translation>Feierabend</translation>
    </message>
    <message>
        <source>Workday length</source>
        <translation>Länge des Arbeitstags</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Später erinnern nach</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Lunchtime in minutes</source>
        <translation>Mittagspause in Minuten</translation>
    </message>
    <message>
        <source>Workday length in hours</source>
        <translation>Länge des Arbeitstags in Stunden</translation>
    </message>
    <message>
        <source>Workday length, minutes beyond the hours</source>
        <translation>Länge des Arbeitstags, Minuten über die Stunden hinaus</translation>
    </message>
    <message>
        <source>Snooze time in minutes</source>
        <translation>Später erinnern nach Minuten</translation>
    </message>
    <message>
        <source>Use &amp;Lunchtime in calculations</source>
        <translation>&amp;Mittagspause einrechnen</translation>
    </message>
    <message>
        <source>Disable Sound &amp;effects</source>
        <translation>&amp;Töne ausschalten</translation>
    </message>
    <message>
        <source>&amp;Auto start at logon</source>
        <translation>Bei der &amp;Anmeldung automatisch starten</translation>
    </message>
    <message>
        <source>Disable &amp;warnings when editing clockmarks</source>
        <translation>Keine &amp;Warnungen beim Bearbeiten von Buchungen</translation>
    </message>
    <message>
        <source>Remind me to go &amp;home after working day is over</source>
        <translation>An den &amp;Feierabend erinnern, wenn der Arbeitstag vorbei ist</translation>
    </message>
</context>
<context>
    <name>CHistoryDlg</name>
    <message>
        <source>working day</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Verlauf vom %1</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Way</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source>No change of this day is recorded.</source>
        <translation>Für diesen Tag sind keine Änderungen verzeichnet.</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>tray menu</source>
        <translation>Menü im Infobereich</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>another program (D-Bus)</source>
        <translation>anderes Programm (D-Bus)</translation>
    </message>
    <message>
        <source>reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>end of the program</source>
        <translation>Programmende</translation>
    </message>
    <message>
        <source>copy from another computer</source>
        <translation>Kopie von einem anderen Computer</translation>
    </message>
    <message>
        <source>conflict settled</source>
        <translation>Konflikt gelöst</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>salvage</source>
        <translation>Rettung</translation>
    </message>
</context>
<context>
    <name>CQuestionDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Warning message</source>
        <translation>Warnmeldung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Später erinnern</translation>
    </message>
</context>
<context>
    <name>CReminders</name>
    <message numerus="yes">
        <source>Snooze %n min</source>
        <translation>
            <numerusform>In %n Min. erinnern</numerusform>
            <numerusform>In %n Min. erinnern</numerusform>
        </translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Dismiss for today</source>
        <translation>Heute nicht mehr</translation>
    </message>
    <message>
        <source>Fix…</source>
        <translation>Korrigieren…</translation>
    </message>
    <message>
        <source>You did not punch OUT on %1. When did you leave?</source>
        <translation>Sie haben am %1 kein Gehen gestempelt. Wann sind Sie gegangen?</translation>
    </message>
    <message>
        <source>This computer was last in use at %1.</source>
        <translation>Dieser Computer wurde zuletzt um %1 benutzt.</translation>
    </message>
    <message>
        <source>Maximum working time reached</source>
        <translation>Höchstarbeitszeit erreicht</translation>
    </message>
    <message>
        <source>You have worked %1 today, the most a day should hold (%2).</source>
        <translation>Sie haben heute %1 gearbeitet und damit die Höchstarbeitszeit pro Tag (%2) erreicht.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CReportChart</name>
    <message>
        <source>Worked</source>
        <translation>Gearbeitet</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Sollzeit</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Balance (hours)</source>
        <translation>Saldo (Stunden)</translation>
    </message>
</context>
<context>
    <name>CReportWindow</name>
    <message>
        <source>Clockmark Report</source>
        <translation>Clockmark-Bericht</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>The period before</source>
        <translation>Vorheriger Zeitraum</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>This Period</source>
        <translation>Aktueller Zeitraum</translation>
    </message>
    <message>
        <source>The period after</source>
        <translation>Nächster Zeitraum</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Worked</source>
        <translation>Gearbeitet</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Sollzeit</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Als CSV speichern...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Das Diagramm kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Clockmark Report: %1</source>
        <translation>Clockmark-Bericht: %1</translation>
    </message>
    <message>
        <source>Brought forward: %1</source>
        <translation>Übertrag: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) with a time that cannot be read, not counted.</source>
        <translation>
            <numerusform>%n Tag mit einer nicht lesbaren Uhrzeit wurde nicht gezählt.</numerusform>
            <numerusform>%n Tage mit einer nicht lesbaren Uhrzeit wurden nicht gezählt.</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>Still at work: counted up to now</source>
        <translation>Noch bei der Arbeit: bis jetzt gezählt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Save Report as CSV</source>
        <translation>Bericht als CSV speichern</translation>
    </message>
    <message>
        <source>Comma-separated files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1:
%2</source>
        <translation>Der Bericht konnte nicht als %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>More than the daily maximum worked</source>
        <translation>Höchstarbeitszeit pro Tag überschritten</translation>
    </message>
    <message>
        <source>Less than the minimum rest since the day before</source>
        <translation>Mindestruhezeit seit dem Vortag unterschritten</translation>
    </message>
    <message>
        <source>Day off / note</source>
        <translation>Freier Tag / Hinweis</translation>
    </message>
    <message>
        <source>No day of this period is counted yet.</source>
        <translation>Noch kein Tag dieses Zeitraums wird gezählt.</translation>
    </message>
    <message>
        <source>Totals of the days counted, %1 to %2.</source>
        <translation>Summen der gezählten Tage, %1 bis %2.</translation>
    </message>
    <message>
        <source>a time cannot be read; not counted</source>
        <translation>eine Zeit ist nicht lesbar; nicht gezählt</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>over the daily maximum</source>
        <translation>über der Höchstarbeitszeit</translation>
    </message>
    <message>
        <source>short rest before</source>
        <translation>zu kurze Ruhezeit davor</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Report of the period</source>
        <translation>Bericht des Zeitraums</translation>
    </message>
    <message>
        <source>Chart of the worked time by day</source>
        <translation>Diagramm der Arbeitszeit je Tag</translation>
    </message>
</context>
<context>
    <name>CRulesSettingsPage</name>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pausen</translation>
    </message>
    <message>
        <source>Break rule:</source>
        <translation>Pausenregel:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Fixed lunch (as now)</source>
        <translation>Feste Mittagspause (wie bisher)</translation>
    </message>
    <message>
        <source>Germany (ArbZG)</source>
        <translation>Deutschland (ArbZG)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene Regel</translation>
    </message>
    <message>
        <source>More than (H:MM):</source>
        <translation>Mehr als (H:MM):</translation>
    </message>
    <message>
        <source>break (min):</source>
        <translation>Pause (Min.):</translation>
    </message>
    <message>
        <source>Minimum break (min):</source>
        <translation>Mindestpause (Min.):</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Round the day&apos;s worked time to:</source>
        <translation>Tagesarbeitszeit runden auf:</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Keine Rundung</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 Min.</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 Min.</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abwärts</translation>
    </message>
    <message>
        <source>to the nearest</source>
        <translation>kaufmännisch</translation>
    </message>
    <message>
        <source>up</source>
        <translation>aufwärts</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>Maximum per day (H:MM):</source>
        <translation>Höchstarbeitszeit pro Tag (H:MM):</translation>
    </message>
    <message>
        <source>Minimum rest (H:MM):</source>
        <translation>Mindestruhezeit (H:MM):</translation>
    </message>
    <message>
        <source>Warnings only; 0:00 turns a limit off.</source>
        <translation>Nur Warnungen; 0:00 schaltet eine Grenze ab.</translation>
    </message>
    <message>
        <source>Please enter the time as hours and minutes, such as 6:00, or as whole minutes, such as 360.</source>
        <translation>Bitte geben Sie die Zeit in Stunden und Minuten ein, etwa 6:00, oder in ganzen Minuten, etwa 360.</translation>
    </message>
    <message>
        <source>First step: more than (H:MM)</source>
        <translation>Erste Stufe: mehr als (H:MM)</translation>
    </message>
    <message>
        <source>First step: break (min)</source>
        <translation>Erste Stufe: Pause (min)</translation>
    </message>
    <message>
        <source>Second step: more than (H:MM)</source>
        <translation>Zweite Stufe: mehr als (H:MM)</translation>
    </message>
    <message>
        <source>Second step: break (min)</source>
        <translation>Zweite Stufe: Pause (min)</translation>
    </message>
    <message>
        <source>Rounding direction</source>
        <translation>Rundungsrichtung</translation>
    </message>
</context>
<context>
    <name>CSettingNews</name>
    <message>
        <source>What&apos;s New</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informationen:</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionshinweise</translation>
    </message>
</context>
<context>
    <name>CSettingsAbout</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Visit Brindlewick Software Solutions webpage for application updates</source>
        <translation>Die Website von Brindlewick Software Solutions besuchen, um nach Updates zu suchen</translation>
    </message>
    <message>
        <source>Donate to Brindlewick Software Solutions</source>
        <translation>An Brindlewick Software Solutions spenden</translation>
    </message>
    <message>
        <source>There is no charge for this application, it is completely free, but it would be greatly appreciated if users would generously make a donation to our secure PayPal account, no matter the size of the donation</source>
        <translation>Dieses Programm ist völlig kostenlos. Wir freuen uns aber sehr über eine Spende auf unser sicheres PayPal-Konto, ganz gleich in welcher Höhe</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>Click here!</source>
        <translation>Hier klicken!</translation>
    </message>
    <message>
        <source>PLEASE MAKE YOUR DONATION NOW!</source>
        <translation>BITTE SPENDEN SIE JETZT!</translation>
    </message>
    <message>
        <source>Clockmark</source>
        <translation>Clockmark</translation>
    </message>
    <message>
        <source>Amount in euros</source>
        <translation>Betrag in Euro</translation>
    </message>
</context>
<context>
    <name>CSettingsSheet</name>
    <message>
        <source>Application Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CTargetsSettingsPage</name>
    <message>
        <source>Targets</source>
        <translation>Sollzeiten</translation>
    </message>
    <message>
        <source>Working time per weekday (H:MM or minutes)</source>
        <translation>Arbeitszeit je Wochentag (H:MM oder Minuten)</translation>
    </message>
    <message>
        <source>Leave a day empty for its default: the working day of the General page from Monday to Friday, nothing at weekends. A day off cancels the day&apos;s target.</source>
        <translation>Lassen Sie einen Tag leer, gilt die Vorgabe: der Arbeitstag der Seite „Allgemein“ von Montag bis Freitag, am Wochenende nichts. Ein freier Tag hebt die Sollzeit des Tages auf.</translation>
    </message>
    <message>
        <source>Balance since</source>
        <translation>Saldo seit</translation>
    </message>
    <message>
        <source>Please enter the working time as hours and minutes, such as 7:30, or as whole minutes, such as 450. Leave it empty for the default.</source>
        <translation>Bitte geben Sie die Arbeitszeit in Stunden und Minuten ein, etwa 7:30, oder in ganzen Minuten, etwa 450. Lassen Sie das Feld leer für die Vorgabe.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (Vorgabe)</translation>
    </message>
    <message>
        <source>Balance since this day</source>
        <translation>Saldo seit diesem Tag</translation>
    </message>
    <message>
        <source>The &amp;first stored day</source>
        <translation>&amp;Erster gespeicherter Tag</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>weekday label</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>%1 leeren</translation>
    </message>
</context>
<context>
    <name>CTimeDlg</name>
    <message>
        <source>Specify New Time</source>
        <translation>Neue Uhrzeit festlegen</translation>
    </message>
    <message>
        <source>Get Computer Time</source>
        <translation>Computerzeit übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CTrayIcon</name>
    <message>
        <source>Today&apos;s times cannot be read</source>
        <translation>Die heutigen Zeiten sind nicht lesbar</translation>
    </message>
    <message>
        <source>OUT · %1 worked</source>
        <translation>Gehen · %1 gearbeitet</translation>
    </message>
    <message>
        <source>IN since %1 · go home %2</source>
        <translation>Kommen seit %1 · Feierabend um %2</translation>
    </message>
    <message>
        <source>IN since %1 · %2 worked</source>
        <translation>Kommen seit %1 · %2 gearbeitet</translation>
    </message>
    <message>
        <source>&amp;View Clockmark Window</source>
        <translation>Clockmark-Fenster &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Add new IN/OUT entry</source>
        <translation>&amp;Neue Buchung (Kommen/Gehen)</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>&amp;Bericht...</translation>
    </message>
    <message>
        <source>A&amp;bout...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Been&amp;den</translation>
    </message>
</context>
<context>
    <name>CViewSettingsPage</name>
    <message>
        <source>View Settings</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>On Wayland the desktop decides which window stays on top; most desktops ignore this setting.</source>
        <translation>Unter Wayland entscheidet die Arbeitsumgebung, welches Fenster im Vordergrund bleibt; die meisten ignorieren diese Einstellung.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Use taskbar notification icon</source>
        <translation>Symbol im Infobereich verwenden</translation>
    </message>
    <message>
        <source>Always on &amp;top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Startup &amp;minimized</source>
        <translation>&amp;Minimiert starten</translation>
    </message>
    <message>
        <source>&amp;Visible in taskbar</source>
        <translation>In der &amp;Taskleiste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Show message box and halt execution at startup
(gives a synced data folder time to finish syncing first;
see &quot;Two machines&quot; in the help)</source>
        <translation>Beim Start Meldung anzeigen und &amp;warten
(so kann ein synchronisierter Datenordner erst fertig abgleichen;
siehe „Zwei Rechner“ in der Hilfe)</translation>
    </message>
    <message>
        <source>Use taskbar notification &amp;icon</source>
        <translation>&amp;Symbol im Infobereich verwenden</translation>
    </message>
</context>
<context>
    <name>CXmlDataHandler</name>
    <message>
        <source>The data file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Datendatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The damaged data file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>Die beschädigte Datendatei „%1“ wurde als „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be read. It was kept as &quot;%2&quot;, and a new data file was started.</source>
        <translation>Die Datendatei „%1“ konnte nicht gelesen werden. Sie wurde als „%2“ aufbewahrt, und eine neue Datendatei wurde angelegt.</translation>
    </message>
    <message>
        <source>The data file is locked by another program that does not finish its work. The change was not saved.</source>
        <translation>Die Datendatei ist von einem anderen Programm gesperrt, das seine Arbeit nicht beendet. Die Änderung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>it holds no &quot;TimeList&quot; element</source>
        <translation>sie enthält kein Element &quot;TimeList&quot;</translation>
    </message>
    <message>
        <source>The change was saved, but may not be safe on the disk yet (%1).</source>
        <translation>Die Änderung wurde gespeichert, ist aber vielleicht noch nicht sicher auf dem Datenträger (%1).</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written: %2</source>
        <translation>In den Ordner &quot;%1&quot; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>es gibt ihn nicht</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot; cannot be opened: %2</source>
        <translation>Die Sperrdatei &quot;%1&quot; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Failure storing time data</source>
        <translation>Die Zeitdaten konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1 was changed meanwhile by another program; nothing was removed, and it still holds %2.</source>
        <translation>%1 wurde inzwischen von einem anderen Programm geändert; es wurde nichts entfernt, und der Tag enthält weiterhin %2.</translation>
    </message>
</context>
<context>
    <name>ChangeJournal</name>
    <message>
        <source>Day off on %1</source>
        <translation>Freier Tag am %1</translation>
    </message>
    <message>
        <source>Punch %1 on %2</source>
        <translation>Gestempelt: %1 am %2</translation>
    </message>
    <message>
        <source>Remove %1 on %2</source>
        <translation>Gelöscht: %1 am %2</translation>
    </message>
    <message>
        <source>Edit %1 to %2 on %3</source>
        <translation>Geändert: %1 auf %2 am %3</translation>
    </message>
    <message>
        <source>Sync merge on %1</source>
        <translation>Sync-Zusammenführung am %1</translation>
    </message>
    <message>
        <source>Sync resolve on %1</source>
        <translation>Sync-Konfliktlösung am %1</translation>
    </message>
    <message>
        <source>Change on %1</source>
        <translation>Änderung am %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>The change was saved, but the change history could not be written: %1</source>
        <translation>Die Änderung wurde gespeichert, aber der Änderungsverlauf konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Nothing was changed: %1 was changed since; it now holds %2, not %3.</source>
        <translation>Es wurde nichts geändert: %1 wurde seither geändert und enthält jetzt %2 statt %3.</translation>
    </message>
    <message>
        <source>no entries</source>
        <translation>keine Buchungen</translation>
    </message>
    <message>
        <source>The change history&apos;s record of this change cannot be read.</source>
        <translation>Der Eintrag dieser Änderung im Änderungsverlauf ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The history file &quot;%1&quot; is larger than %2 MiB; only its newest records are read.</source>
        <translation>Die Verlaufsdatei &quot;%1&quot; ist größer als %2 MiB; nur ihre neuesten Einträge werden gelesen.</translation>
    </message>
</context>
<context>
    <name>Clockmark</name>
    <message>
        <source>%1 %2 would come before %3 %4, the entry before it</source>
        <translation>%1 %2 läge vor %3 %4, der vorherigen Buchung</translation>
    </message>
    <message>
        <source>%1 %2 would come after %3 %4, the entry after it</source>
        <translation>%1 %2 läge nach %3 %4, der nächsten Buchung</translation>
    </message>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>OLE-Initialisierung fehlgeschlagen. Stellen Sie sicher, dass die OLE-Bibliotheken in der richtigen Version vorliegen.</translation>
    </message>
    <message>
        <source>&amp;About Clockmark...</source>
        <translation>&amp;Über Clockmark...</translation>
    </message>
    <message>
        <source>Today is: %1, %2</source>
        <translation>Heute: %1, %2</translation>
    </message>
    <message>
        <source>Total time reported: %1</source>
        <translation>Erfasste Gesamtzeit: %1</translation>
    </message>
    <message>
        <source>Current time: %1</source>
        <translation>Uhrzeit: %1</translation>
    </message>
    <message>
        <source>Are you sure that you would like to DELETE the %1 entry at %2?</source>
        <translation>Möchten Sie die %1-Buchung um %2 wirklich LÖSCHEN?</translation>
    </message>
    <message>
        <source>Time Deletion Warning!</source>
        <translation>Buchung löschen</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>Daten werden exportiert</translation>
    </message>
    <message>
        <source>Exporting time data to Excel sheet...</source>
        <translation>Zeitdaten werden in eine Excel-Tabelle exportiert...</translation>
    </message>
    <message>
        <source>Total time reported: %1
using %2 min. lunch</source>
        <translation>Erfasste Gesamtzeit: %1
mit %2 Min. Mittagspause</translation>
    </message>
    <message>
        <source>You forgot to punch out yesterday! Do you want to fix that now?</source>
        <translation>Sie haben gestern kein Gehen gestempelt! Möchten Sie das jetzt nachtragen?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Punch IN</source>
        <translation>Kommen stempeln</translation>
    </message>
    <message>
        <source>Punch OUT</source>
        <translation>Gehen stempeln</translation>
    </message>
    <message>
        <source>Select a new time for this entry</source>
        <translation>Neue Uhrzeit für diese Buchung wählen</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Export Clockmarks</source>
        <translation>Buchungen exportieren</translation>
    </message>
    <message>
        <source>Time to go home?</source>
        <translation>Feierabend?</translation>
    </message>
    <message>
        <source>You have not punched in today!</source>
        <translation>Sie haben heute noch kein Kommen gestempelt!</translation>
    </message>
    <message>
        <source>Punch in?</source>
        <translation>Kommen stempeln?</translation>
    </message>
    <message>
        <source>Exporting time data to text file...</source>
        <translation>Zeitdaten werden in eine Textdatei exportiert...</translation>
    </message>
    <message>
        <source>Found %1 dates to import.
Do you want to continue with import?</source>
        <translation>%1 Tage zum Importieren gefunden.
Möchten Sie mit dem Import fortfahren?</translation>
    </message>
    <message>
        <source>Continue with import?</source>
        <translation>Import fortsetzen?</translation>
    </message>
    <message>
        <source>Cannot use more than %1 minutes lunchtime</source>
        <translation>Die Mittagspause darf höchstens %1 Minuten betragen</translation>
    </message>
    <message>
        <source>Clockmark is about to open the data file.
Click OK to continue...</source>
        <translation>Clockmark öffnet jetzt die Datendatei.
Klicken Sie auf OK, um fortzufahren...</translation>
    </message>
    <message>
        <source>Clockmark starting up...</source>
        <translation>Clockmark wird gestartet...</translation>
    </message>
    <message>
        <source>Please enter a value between %1 and %2</source>
        <translation>Bitte geben Sie einen Wert zwischen %1 und %2 ein</translation>
    </message>
    <message>
        <source>Balance: %1 since %2 (today %3)</source>
        <translation>Saldo: %1 seit %2 (heute&#xa0;%3)</translation>
    </message>
    <message>
        <source>Difference: %1 (target %2)</source>
        <translation>Differenz: %1 (Sollzeit %2)</translation>
    </message>
    <message>
        <source>IN</source>
        <comment>entry type</comment>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>OUT</source>
        <comment>entry type</comment>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>There is %1 and %2 left of this day - Go Home %3:%4!</source>
        <translation>Noch %1 und %2 – Feierabend um %3:%4!</translation>
    </message>
    <message>
        <source>Overtime: %1 and %2</source>
        <translation>Überstunden: %1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>day line</comment>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>day line</comment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 before rounding)</source>
        <translation>%1 (ungerundet %2)</translation>
    </message>
    <message>
        <source>Total time reported: %1
less %2 min. break</source>
        <translation>Erfasste Gesamtzeit: %1
abzüglich %2 Min. Pause</translation>
    </message>
    <message>
        <source>Warning: more than the daily maximum worked</source>
        <translation>Warnung: Höchstarbeitszeit pro Tag überschritten</translation>
    </message>
    <message>
        <source>Warning: only %1 rest since the day before</source>
        <translation>Warnung: seit dem Vortag nur %1 Ruhezeit</translation>
    </message>
    <message>
        <source>There is %1 and %2 left of this day - Go Home %3:%4 if you punch IN now</source>
        <translation>Noch %1 und %2 – Feierabend um %3:%4, wenn Sie jetzt Kommen stempeln</translation>
    </message>
    <message>
        <source>You have worked for %1 and %2!
Time to go home?</source>
        <translation>Sie haben %1 und %2 gearbeitet!
Zeit für den Feierabend?</translation>
    </message>
    <message>
        <source>Balance starts on %1</source>
        <translation>Saldo ab %1</translation>
    </message>
</context>
<context>
    <name>CmdBackups</name>
    <message>
        <source>No daily backups in %1.</source>
        <translation>Keine täglichen Sicherungen in %1.</translation>
    </message>
    <message>
        <source>%1  cannot be read: %2</source>
        <translation>%1  nicht lesbar: %2</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punch(es)</source>
        <translation>
            <numerusform>%n Buchung</numerusform>
            <numerusform>%n Buchungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option %1 takes no value</source>
        <translation>Option %1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>option %1 needs a folder</source>
        <translation>Option %1 braucht einen Ordner</translation>
    </message>
    <message>
        <source>option %1 is given twice</source>
        <translation>Option %1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>%1 does not take the option %2</source>
        <translation>%1 kennt die Option %2 nicht</translation>
    </message>
    <message>
        <source>%1 needs the option %2</source>
        <translation>%1 braucht die Option %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>%1 is not a date (YYYY-MM-DD)</source>
        <translation>%1 ist kein Datum (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>%1 is not a clock time (HH:MM, 00:00 to 23:59)</source>
        <translation>%1 ist keine Uhrzeit (HH:MM, 00:00 bis 23:59)</translation>
    </message>
    <message numerus="yes">
        <source>%n conflict copy(ies) of the data file wait</source>
        <translation>
            <numerusform>%n Konfliktkopie der Datendatei wartet</numerusform>
            <numerusform>%n Konfliktkopien der Datendatei warten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, with %n conflicting day(s)</source>
        <translation>
            <numerusform>, mit %n abweichenden Tag</numerusform>
            <numerusform>, mit %n abweichenden Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>; see clockmark sync-status</source>
        <translation>; siehe clockmark sync-status</translation>
    </message>
    <message>
        <source>%1 is not an entry number (1 is the first)</source>
        <translation>%1 ist keine Buchungsnummer (1 ist die erste)</translation>
    </message>
    <message>
        <source>--take takes main, copy or both, not %1</source>
        <translation>--take erwartet main, copy oder both, nicht %1</translation>
    </message>
    <message>
        <source>no command given (see clockmark --help)</source>
        <translation>kein Befehl angegeben (siehe clockmark --help)</translation>
    </message>
    <message>
        <source>unknown command %1 (see clockmark --help)</source>
        <translation>unbekannter Befehl %1 (siehe clockmark --help)</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>die Ausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>nothing was counted</source>
        <translation>es wurde nichts gezählt</translation>
    </message>
    <message>
        <source>No balance yet: nothing is stored.</source>
        <translation>Noch kein Saldo: Es ist nichts gespeichert.</translation>
    </message>
    <message>
        <source>Today: %1 worked of %2</source>
        <translation>Heute: %1 von %2 gearbeitet</translation>
    </message>
    <message>
        <source> (punched in)</source>
        <translation> (eingestempelt)</translation>
    </message>
    <message>
        <source>%1 is not counted: a time stored for it cannot be read</source>
        <translation>%1 wird nicht gezählt: Eine gespeicherte Uhrzeit ist nicht lesbar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (YYYY-MM-DD)</source>
        <translation>&quot;%1&quot; ist kein Datum (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a kind of day off (vacation, sick, holiday, in-lieu or none)</source>
        <translation>&quot;%1&quot; ist keine Art von freiem Tag (vacation, sick, holiday, in-lieu oder none)</translation>
    </message>
    <message>
        <source>%1 has no entries</source>
        <translation>%1 hat keine Buchungen</translation>
    </message>
    <message>
        <source>%1 has no entry %2 (its entries are 1 to %3)</source>
        <translation>%1 hat keine Buchung %2 (seine Buchungen sind 1 bis %3)</translation>
    </message>
    <message>
        <source>%1 is not an export format (text, csv or xlsx)</source>
        <translation>%1 ist kein Exportformat (text, csv oder xlsx)</translation>
    </message>
    <message>
        <source>--layout and --timespan apply to --format xlsx only</source>
        <translation>--layout und --timespan gelten nur für --format xlsx</translation>
    </message>
    <message>
        <source>%1 is not a layout (row or column)</source>
        <translation>%1 ist kein Layout (row oder column)</translation>
    </message>
    <message>
        <source>option --output needs a file</source>
        <translation>Option --output braucht eine Datei</translation>
    </message>
    <message>
        <source>nothing was exported</source>
        <translation>es wurde nichts exportiert</translation>
    </message>
    <message>
        <source>cannot export: %1</source>
        <translation>Export nicht möglich: %1</translation>
    </message>
    <message>
        <source>the calendar has no all-day events from %1 to %2</source>
        <translation>der Kalender hat keine ganztägigen Termine von %1 bis %2</translation>
    </message>
    <message>
        <source>%1  %2: kept as %3</source>
        <translation>%1  %2: bleibt %3</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>Found nothing to import!</source>
        <translation>Nichts zum Importieren gefunden!</translation>
    </message>
    <message>
        <source>found %1 dates to import; give --yes to import them (standard input is not a terminal)</source>
        <translation>%1 Tage zum Importieren gefunden; mit --yes werden sie importiert (die Standardeingabe ist kein Terminal)</translation>
    </message>
    <message>
        <source>nothing was imported</source>
        <translation>es wurde nichts importiert</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Nicht importiert: %1</translation>
    </message>
    <message>
        <source>cannot add an entry to %1</source>
        <translation>zu %1 kann keine Buchung hinzugefügt werden</translation>
    </message>
    <message>
        <source>%1 has no entries to remove</source>
        <translation>%1 hat keine Buchungen zum Löschen</translation>
    </message>
    <message>
        <source>report takes one of --week, --month, --year or --from with --to</source>
        <translation>report erwartet eine der Optionen --week, --month, --year oder --from mit --to</translation>
    </message>
    <message>
        <source>%1 is not a week (YYYY-Www)</source>
        <translation>%1 ist keine Woche (YYYY-Www)</translation>
    </message>
    <message>
        <source>%1 is not a month (YYYY-MM)</source>
        <translation>%1 ist kein Monat (YYYY-MM)</translation>
    </message>
    <message>
        <source>%1 is not a year (YYYY)</source>
        <translation>%1 ist kein Jahr (YYYY)</translation>
    </message>
    <message>
        <source>report needs both --from and --to</source>
        <translation>report braucht sowohl --from als auch --to</translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1 liegt nach --to %2</translation>
    </message>
    <message>
        <source>a report covers at most 100 years</source>
        <translation>ein Bericht umfasst höchstens 100 Jahre</translation>
    </message>
    <message>
        <source>%1 is not a report format (table, csv or json)</source>
        <translation>%1 ist kein Berichtsformat (table, csv oder json)</translation>
    </message>
    <message>
        <source>there is no data file %1; there is nothing to salvage
</source>
        <translation>es gibt keine Datendatei %1; es ist nichts zu retten
</translation>
    </message>
    <message>
        <source>the data file %1 can be read; there is nothing to salvage
</source>
        <translation>die Datendatei %1 ist lesbar; es ist nichts zu retten
</translation>
    </message>
    <message>
        <source>cannot salvage %1: %2</source>
        <translation>%1 kann nicht gerettet werden: %2</translation>
    </message>
    <message>
        <source>with the latest good backup, %1
</source>
        <translation>mit der letzten intakten Sicherung: %1
</translation>
    </message>
    <message>
        <source>nothing was written; give --write to start from these %1</source>
        <translation>es wurde nichts geschrieben; mit --write wird damit begonnen (%1)</translation>
    </message>
    <message>
        <source>nothing was written; give --write to start from the recovered days</source>
        <translation>es wurde nichts geschrieben; mit --write wird mit den geretteten Tagen begonnen</translation>
    </message>
    <message>
        <source>the data file %1 changed meanwhile; nothing was written</source>
        <translation>die Datendatei %1 hat sich inzwischen geändert; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the data file now holds %1</source>
        <translation>die Datendatei enthält jetzt %1</translation>
    </message>
    <message>
        <source>the data file now holds the %1 recovered</source>
        <translation>die Datendatei enthält jetzt die geretteten Tage (%1)</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters</source>
        <translation>%1 erwartet höchstens %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 takes a date (YYYY-MM-DD), or &quot;&quot; for the first stored day, not &quot;%2&quot;</source>
        <translation>%1 erwartet ein Datum (YYYY-MM-DD) oder &quot;&quot; für den ersten gespeicherten Tag, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 takes a time from 0:00 to 24:00 (H:MM) or minutes from 0 to %2, or &quot;&quot; for the default, not &quot;%3&quot;</source>
        <translation>%1 erwartet eine Zeit von 0:00 bis 24:00 (H:MM), Minuten von 0 bis %2 oder &quot;&quot; für die Vorgabe, nicht &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 takes 0 or 1, not &quot;%2&quot;</source>
        <translation>%1 erwartet 0 oder 1, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 erwartet eine ganze Zahl von %2 bis %3, nicht &quot;%4&quot;</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot;</source>
        <translation>unbekannte Einstellung &quot;%1&quot;</translation>
    </message>
    <message>
        <source>IN since %1</source>
        <translation>Kommen seit %1</translation>
    </message>
    <message>
        <source>OUT since %1</source>
        <translation>Gehen seit %1</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>%1 worked</source>
        <translation>%1 gearbeitet</translation>
    </message>
    <message>
        <source>overtime %1</source>
        <translation>Überstunden %1</translation>
    </message>
    <message>
        <source>go home %1</source>
        <translation>Feierabend %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>balance %1</source>
        <translation>Saldo %1</translation>
    </message>
    <message>
        <source>cannot follow: %1</source>
        <translation>Verfolgen nicht möglich: %1</translation>
    </message>
    <message>
        <source>--format takes text, json or waybar, not &quot;%1&quot;</source>
        <translation>--format erwartet text, json oder waybar, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <translation>es wurde nichts geändert</translation>
    </message>
    <message>
        <source>No conflict copies wait.</source>
        <translation>Es warten keine Konfliktkopien.</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2; kept as it is</source>
        <translation>%1: nicht lesbar: %2; bleibt unverändert</translation>
    </message>
    <message>
        <source>%1: no conflicting days; merged at the next change</source>
        <translation>%1: keine abweichenden Tage; wird bei der nächsten Änderung zusammengeführt</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n conflicting day(s)</source>
        <translation>
            <numerusform>%1: %n abweichender Tag</numerusform>
            <numerusform>%1: %n abweichende Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>data file: %1  copy: %2</source>
        <translation>Datendatei: %1  Kopie: %2</translation>
    </message>
    <message>
        <source>cannot save %1</source>
        <translation>%1 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>the data file %1 cannot be read; nothing was changed</source>
        <translation>die Datendatei %1 ist nicht lesbar; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>%1: %2; nothing was changed (--force keeps such a time)</source>
        <translation>%1: %2; es wurde nichts geändert (--force übernimmt eine solche Uhrzeit)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the data file %1 cannot be read</source>
        <translation>die Datendatei %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>&quot;clockmark salvage&quot; tells which days can be recovered from it</source>
        <translation>&quot;clockmark salvage&quot; zeigt, welche Tage sich daraus retten lassen</translation>
    </message>
    <message numerus="yes">
        <source>&quot;clockmark restore --backup %1&quot; goes back to the latest good backup, of %1, with %n day(s)</source>
        <translation>
            <numerusform>&quot;clockmark restore --backup %1&quot; kehrt zur letzten intakten Sicherung vom %1 mit %n Tag zurück</numerusform>
            <numerusform>&quot;clockmark restore --backup %1&quot; kehrt zur letzten intakten Sicherung vom %1 mit %n Tagen zurück</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Marked %n day(s) from %1 to %2 as public holidays; %3 already marked, %4 kept as marked before.</source>
        <translation>
            <numerusform>%n Tag von %1 bis %2 als Feiertag markiert; %3 bereits markiert, %4 wie zuvor markiert belassen.</numerusform>
            <numerusform>%n Tage von %1 bis %2 als Feiertage markiert; %3 bereits markiert, %4 wie zuvor markiert belassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 into %2.</source>
        <translation>%1 in %2 importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(ies)</source>
        <translation>
            <numerusform>%n Buchung</numerusform>
            <numerusform>%n Buchungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n line(s) that hold no clock time.</source>
        <translation>
            <numerusform>%n Zeile ohne Uhrzeit übersprungen.</numerusform>
            <numerusform>%n Zeilen ohne Uhrzeit übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>--day cannot be given with --from or --to</source>
        <translation>--day ist nicht zusammen mit --from oder --to möglich</translation>
    </message>
    <message>
        <source>%1 is not a history format (text or json)</source>
        <translation>%1 ist kein Verlaufsformat (text oder json)</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nichts zu wiederholen</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message numerus="yes">
        <source> (%n min)</source>
        <translation>
            <numerusform> (%n Min.)</numerusform>
            <numerusform> (%n Min.)</numerusform>
        </translation>
    </message>
    <message>
        <source> to %1</source>
        <translation> bis %1</translation>
    </message>
    <message>
        <source>a break is OUT %1 and IN %2; left for the day, OUT %1</source>
        <translation>als Pause Gehen %1 und Kommen %2; als Feierabend Gehen %1</translation>
    </message>
    <message>
        <source>left for the day, OUT %1</source>
        <translation>als Feierabend Gehen %1</translation>
    </message>
    <message>
        <source>the day began, IN %1</source>
        <translation>als Arbeitsbeginn Kommen %1</translation>
    </message>
    <message>
        <source>away all day</source>
        <translation>den ganzen Tag abwesend</translation>
    </message>
    <message>
        <source>No time away recorded on %1.</source>
        <translation>Für %1 ist keine Abwesenheit erfasst.</translation>
    </message>
    <message>
        <source>Usage: clockmark [--data-path DIR] COMMAND [OPTIONS]
       clockmark            (no command: start the desktop program)

Commands:
  punch [--day YYYY-MM-DD] [--at HH:MM] [--force]
      Add the day&apos;s next entry (IN or OUT); default today, now. A time
      before the day&apos;s last entry is refused unless --force.
  show [--day YYYY-MM-DD]
      List the day&apos;s entries, its total time and its balance.
  edit --day YYYY-MM-DD --entry N --at HH:MM [--force]
      Change the time of entry N of the day (1 is the first). A time out of
      order with the entries around it is refused unless --force.
  remove-last [--day YYYY-MM-DD]
      Remove the day&apos;s last entry.
  settings [NAME [VALUE]]
      List all settings, show one, or change one (quote names with blanks).
  export --from YYYY-MM-DD --to YYYY-MM-DD --format text|csv|xlsx
         [--layout row|column] [--timespan] --output FILE
      Export the days from --from to --to, both included, to FILE.
  backup FILE
      Write a copy of the data to FILE.
  restore FILE
      Replace all data by the backup FILE (the replaced data file is kept);
      first print the days of both and what FILE lacks.
  restore --backup YYYY-MM-DD
      Replace all data by this computer&apos;s daily backup of that day.
  backups
      List this computer&apos;s daily backups with their days and punches.
  import-dat FOLDER [--yes]
      Add the entries of the day files YYYY-MM-DD.dat in FOLDER to the data.
  salvage [--write]
      Tell what can be recovered from a damaged data file, alone and laid over
      the latest daily backup; with --write, keep the damaged file aside and
      start from those days.
  sync-status
      List the conflict copies a sync engine left beside the data file.
  resolve --day YYYY-MM-DD --take main|copy|both
      Settle a day on which a conflict copy disagrees with the data file.
  report [--week YYYY-Www | --month YYYY-MM | --year YYYY |
         --from YYYY-MM-DD --to YYYY-MM-DD] [--format table|csv|json]
      Worked time, target and difference per day with the running balance;
      default this month as a table.
  balance
      The balance since &quot;Balance since&quot; up to yesterday, and today&apos;s part.
  status [--format text|json|waybar] [--follow]
      Today in one line for status bars: IN or OUT, worked time, time to go
      home and balance; with --follow, a new line at every change until
      stopped.
  dayoff --day YYYY-MM-DD --kind vacation|sick|holiday|in-lieu|none
      Mark a day off (none removes the mark).
  holidays --import FILE.ics
      Mark the all-day events of an iCalendar file as public holidays.
  undo
      Take back this computer&apos;s last change, made in any way, unless the day
      changed since.
  redo
      Bring back what the last undo took back.
  history [--day YYYY-MM-DD | --from YYYY-MM-DD --to YYYY-MM-DD]
          [--format text|json]
      List the changes of the days, of every computer, newest first.
  away [--day YYYY-MM-DD]
      List the day&apos;s periods away (screen locked, asleep, idle, logged out)
      that this computer recorded, and what each would mean as punches.

Options:
  --data-path DIR   use DIR as the data folder for this run only
  -h, --help        show this help
  --version         show the version

Times are HH:MM or H:MM from 00:00 to 23:59. Exit status: 0 done, 1 data or
file error, 2 wrong command line.
</source>
        <translation>Aufruf: clockmark [--data-path DIR] BEFEHL [OPTIONEN]
       clockmark            (ohne Befehl: startet das Desktop-Programm)

Befehle:
  punch [--day YYYY-MM-DD] [--at HH:MM] [--force]
      Die nächste Buchung des Tages (IN oder OUT) hinzufügen; Vorgabe heute,
      jetzt. Eine Uhrzeit vor der letzten Buchung des Tages wird nur mit
      --force angenommen.
  show [--day YYYY-MM-DD]
      Die Buchungen des Tages, seine Gesamtzeit und seinen Saldo anzeigen.
  edit --day YYYY-MM-DD --entry N --at HH:MM [--force]
      Die Uhrzeit der Buchung N des Tages ändern (1 ist die erste). Eine
      Uhrzeit außer der Reihe der Buchungen davor und danach wird nur mit
      --force angenommen.
  remove-last [--day YYYY-MM-DD]
      Die letzte Buchung des Tages löschen.
  settings [NAME [VALUE]]
      Alle Einstellungen auflisten, eine anzeigen oder eine ändern (Namen mit
      Leerzeichen in Anführungszeichen).
  export --from YYYY-MM-DD --to YYYY-MM-DD --format text|csv|xlsx
         [--layout row|column] [--timespan] --output FILE
      Die Tage von --from bis --to, beide eingeschlossen, nach FILE
      exportieren.
  backup FILE
      Eine Kopie der Daten nach FILE schreiben.
  restore FILE
      Alle Daten durch die Sicherung FILE ersetzen (die ersetzte Datendatei
      bleibt erhalten); zuvor die Tage beider und das, was FILE fehlt,
      ausgeben.
  restore --backup YYYY-MM-DD
      Alle Daten durch die tägliche Sicherung dieses Computers von diesem Tag
      ersetzen.
  backups
      Die täglichen Sicherungen dieses Computers mit ihren Tagen und
      Buchungen auflisten.
  import-dat FOLDER [--yes]
      Die Buchungen der Tagesdateien YYYY-MM-DD.dat in FOLDER zu den Daten
      hinzufügen.
  salvage [--write]
      Anzeigen, was sich aus einer beschädigten Datendatei retten lässt,
      allein und über die letzte tägliche Sicherung gelegt; mit --write die
      beschädigte Datei beiseitelegen und mit diesen Tagen beginnen.
  sync-status
      Die Konfliktkopien auflisten, die ein Sync-Programm neben der
      Datendatei hinterlassen hat.
  resolve --day YYYY-MM-DD --take main|copy|both
      Einen Tag klären, an dem eine Konfliktkopie von der Datendatei abweicht.
  report [--week YYYY-Www | --month YYYY-MM | --year YYYY |
         --from YYYY-MM-DD --to YYYY-MM-DD] [--format table|csv|json]
      Istzeit, Sollzeit und Differenz je Tag mit laufendem Saldo; Vorgabe
      dieser Monat als Tabelle.
  balance
      Der Saldo seit &quot;Balance since&quot; bis gestern und der Anteil von heute.
  status [--format text|json|waybar] [--follow]
      Heute in einer Zeile für Statusleisten: IN oder OUT, Istzeit,
      Feierabend und Saldo; mit --follow bei jeder Änderung eine neue Zeile,
      bis zum Abbruch.
  dayoff --day YYYY-MM-DD --kind vacation|sick|holiday|in-lieu|none
      Einen freien Tag markieren (none entfernt die Markierung).
  holidays --import FILE.ics
      Die ganztägigen Termine einer iCalendar-Datei als Feiertage markieren.
  undo
      Die letzte Änderung dieses Computers rückgängig machen, gleich auf
      welchem Weg sie vorgenommen wurde, sofern sich der Tag seither nicht
      geändert hat.
  redo
      Wiederholen, was das letzte undo rückgängig gemacht hat.
  history [--day YYYY-MM-DD | --from YYYY-MM-DD --to YYYY-MM-DD]
          [--format text|json]
      Die Änderungen der Tage auflisten, von allen Computern, neueste zuerst.
  away [--day YYYY-MM-DD]
      Die Abwesenheiten des Tages auflisten, die dieser Computer erfasst hat
      (Bildschirm gesperrt, Ruhezustand, inaktiv, abgemeldet), und was jede
      als Buchungen bedeuten würde.

Optionen:
  --data-path DIR   DIR nur für diesen Aufruf als Datenordner verwenden
  -h, --help        diese Hilfe anzeigen
  --version         die Version anzeigen

Uhrzeiten sind HH:MM oder H:MM von 00:00 bis 23:59. Exit-Status: 0 erledigt,
1 Daten- oder Dateifehler, 2 falsche Befehlszeile.
</translation>
    </message>
    <message>
        <source>%1 takes 0 (off), 5, 10, 15 or 30, not &quot;%2&quot;</source>
        <translation>%1 erwartet 0 (aus), 5, 10, 15 oder 30, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Day off: %1</source>
        <translation>Freier Tag: %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>dort steht ein Ordner</translation>
    </message>
    <message>
        <source>it is not a settings file Clockmark can read, and is left as it is</source>
        <translation>sie ist keine Einstellungsdatei, die Clockmark lesen kann, und bleibt unverändert</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>sie kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot save the settings to %1: %2</source>
        <translation>die Einstellungen können nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the activity journal %1 is larger than %2 MiB; only its newest events were read</source>
        <translation>das Aktivitätsprotokoll %1 ist größer als %2 MiB; nur seine neuesten Ereignisse wurden gelesen</translation>
    </message>
    <message>
        <source>Data successfully imported!</source>
        <translation>Daten erfolgreich importiert!</translation>
    </message>
    <message>
        <source>The data file it replaced was kept as %1.</source>
        <translation>Die ersetzte Datendatei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>the data folder %1 is not a folder; nothing was exported</source>
        <translation>der Datenordner %1 ist kein Ordner; es wurde nichts exportiert</translation>
    </message>
    <message>
        <source>the data folder %1 is not a folder</source>
        <translation>der Datenordner %1 ist kein Ordner</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, and is left as it is</source>
        <translation>sie ist größer als %1 MiB und bleibt unverändert</translation>
    </message>
    <message>
        <source>the data file holds %1 twice; only the first is shown and changed (see clockmark sync-status, settled by clockmark resolve)</source>
        <translation>die Datendatei enthält %1 doppelt; nur der erste Eintrag wird angezeigt und geändert (siehe clockmark sync-status, zu klären mit clockmark resolve)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n day(s) stored twice</source>
        <translation>
            <numerusform>%1: %n Tag doppelt gespeichert</numerusform>
            <numerusform>%1: %n Tage doppelt gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>first: %1  second: %2</source>
        <translation>erster: %1  zweiter: %2</translation>
    </message>
    <message>
        <source>no conflict copy disagrees on %1, and the data file holds it once (see clockmark sync-status)</source>
        <translation>keine Konfliktkopie weicht bei %1 ab, und die Datendatei enthält den Tag nur einmal (siehe clockmark sync-status)</translation>
    </message>
</context>
<context>
    <name>ConflictCopies</name>
    <message>
        <source>it is not a file that can be read</source>
        <translation>es ist keine lesbare Datei</translation>
    </message>
    <message>
        <source>it holds no &quot;TimeList&quot;</source>
        <translation>sie enthält keine „TimeList“</translation>
    </message>
    <message>
        <source>the time &quot;%1&quot; stored for %2 cannot be read</source>
        <translation>die für %2 gespeicherte Uhrzeit „%1“ ist nicht lesbar</translation>
    </message>
    <message>
        <source>The conflict copy &quot;%1&quot; is merged but could not be moved into &quot;%2&quot;.</source>
        <translation>Die Konfliktkopie „%1“ ist zusammengeführt, konnte aber nicht nach „%2“ verschoben werden.</translation>
    </message>
    <message>
        <source>Could not note the merged days of &quot;%1&quot;: %2</source>
        <translation>Die zusammengeführten Tage von „%1“ konnten nicht vermerkt werden: %2</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>der Name ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>it is a symbolic link; linked copies are never merged</source>
        <translation>es ist eine symbolische Verknüpfung; verknüpfte Kopien werden nie übernommen</translation>
    </message>
</context>
<context>
    <name>DailyBackup</name>
    <message>
        <source>it holds no time list</source>
        <translation>sie enthält keine Zeitliste</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>sie fehlt</translation>
    </message>
    <message>
        <source>The daily backup &quot;%1&quot; could not be written: the folder cannot be made.</source>
        <translation>Die tägliche Sicherung „%1“ konnte nicht geschrieben werden: Der Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The daily backup &quot;%1&quot; could not be written: %2</source>
        <translation>Die tägliche Sicherung „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The daily backup &quot;%1&quot; does not read back (%2) and was removed.</source>
        <translation>Die tägliche Sicherung „%1“ lässt sich nicht zurücklesen (%2) und wurde entfernt.</translation>
    </message>
    <message>
        <source>The old daily backup &quot;%1&quot; could not be removed.</source>
        <translation>Die alte tägliche Sicherung „%1“ konnte nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>DamagedFileMessage</name>
    <message>
        <source>The backup of %1 only: %2</source>
        <translation>Nur die Sicherung vom %1: %2</translation>
    </message>
    <message>
        <source>; it lacks %1 of the recovered days and holds %2 with other times: the punches made since the backup are dropped.</source>
        <translation>; von den geretteten Tagen fehlen darin: %1, mit anderen Uhrzeiten: %2. Die seit der Sicherung gestempelten Zeiten gehen verloren.</translation>
    </message>
    <message>
        <source>; it lacks %1 of the recovered days: the punches made since the backup are dropped.</source>
        <translation>; von den geretteten Tagen fehlen darin: %1. Die seit der Sicherung gestempelten Zeiten gehen verloren.</translation>
    </message>
    <message>
        <source>; it holds %1 of the recovered days with other times: the punches made since the backup are dropped.</source>
        <translation>; von den geretteten Tagen mit anderen Uhrzeiten: %1. Die seit der Sicherung gestempelten Zeiten gehen verloren.</translation>
    </message>
    <message>
        <source>It cannot be salvaged: %1.</source>
        <translation>Sie kann nicht gerettet werden: %1.</translation>
    </message>
    <message>
        <source>%1

No day could be recovered from it, and there is no backup to go back to. The file will be kept aside and a new data file started at the first change.</source>
        <translation>%1

Aus ihr ließ sich kein Tag retten, und es gibt keine Sicherung, zu der Sie zurückkehren können. Die Datei wird beiseitegelegt und bei der ersten Änderung eine neue Datendatei angelegt.</translation>
    </message>
    <message>
        <source>No day could be recovered from it.</source>
        <translation>Aus ihr ließ sich kein Tag retten.</translation>
    </message>
    <message>
        <source>The latest good backup, of %1, holds %2.</source>
        <translation>Die letzte intakte Sicherung vom %1 enthält %2.</translation>
    </message>
    <message>
        <source>What each choice keeps:</source>
        <translation>Was bei jeder Wahl erhalten bleibt:</translation>
    </message>
    <message>
        <source>The backup and the recovered days together: %1.</source>
        <translation>Sicherung und gerettete Tage zusammen: %1.</translation>
    </message>
    <message>
        <source>The recovered days only: %1.</source>
        <translation>Nur die geretteten Tage: %1.</translation>
    </message>
    <message>
        <source>Start empty: no day.</source>
        <translation>Leer beginnen: kein Tag.</translation>
    </message>
    <message>
        <source>Whatever you choose, the damaged file is kept aside. Start empty writes nothing now; the damaged file is kept aside at the first change.</source>
        <translation>Wie Sie sich auch entscheiden, die beschädigte Datei wird aufbewahrt. „Leer beginnen“ schreibt jetzt nichts; die beschädigte Datei wird bei der ersten Änderung beiseitegelegt.</translation>
    </message>
    <message>
        <source>Start from the backup &amp;and the recovered days</source>
        <translation>Mit Sicherung &amp;und geretteten Tagen beginnen</translation>
    </message>
    <message>
        <source>Start from the &amp;recovered days</source>
        <translation>Mit den &amp;geretteten Tagen beginnen</translation>
    </message>
    <message>
        <source>Go back to the &amp;backup of %1</source>
        <translation>Zur &amp;Sicherung vom %1 zurückkehren</translation>
    </message>
    <message>
        <source>Start &amp;empty</source>
        <translation>&amp;Leer beginnen</translation>
    </message>
    <message>
        <source>The data file now holds %1.</source>
        <translation>Die Datendatei enthält jetzt %1.</translation>
    </message>
    <message>
        <source>The data file now holds the %1 recovered from it.</source>
        <translation>Die Datendatei enthält jetzt die daraus geretteten Tage (%1).</translation>
    </message>
    <message>
        <source>The data file now holds the %1 of the backup of %2.</source>
        <translation>Die Datendatei enthält jetzt die Tage der Sicherung vom %2 (%1).</translation>
    </message>
    <message>
        <source>The damaged data file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>Die beschädigte Datendatei „%1“ wurde als „%2“ aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>DataOperations</name>
    <message>
        <source>the data file %1 cannot be read; %2</source>
        <translation>die Datendatei %1 ist nicht lesbar; %2</translation>
    </message>
    <message>
        <source>%1: not a date (YYYY-MM-DD)</source>
        <translation>%1: kein Datum (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>%1: read error after line %2</source>
        <translation>%1: Lesefehler nach Zeile %2</translation>
    </message>
    <message>
        <source>no backup was written</source>
        <translation>es wurde keine Sicherung geschrieben</translation>
    </message>
    <message>
        <source>%1 is the data file itself; choose another file for the backup</source>
        <translation>%1 ist die Datendatei selbst; wählen Sie eine andere Datei für die Sicherung</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the file %1 does not exist</source>
        <translation>die Datei %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 holds no &quot;TimeList&quot;: it is not a Clockmark backup</source>
        <translation>%1 enthält keine „TimeList“: Es ist keine Clockmark-Sicherung</translation>
    </message>
    <message>
        <source>There is no data file yet; %1 holds %2.</source>
        <translation>Es gibt noch keine Datendatei; %1 enthält %2.</translation>
    </message>
    <message>
        <source>The data file holds %1; %2 holds %3.</source>
        <translation>Die Datendatei enthält %1; %2 enthält %3.</translation>
    </message>
    <message>
        <source>The data file cannot be read, and %1 can be recovered from it; %2 holds %3.</source>
        <translation>Die Datendatei ist nicht lesbar, daraus zu retten: %1; %2 enthält %3.</translation>
    </message>
    <message>
        <source>It lacks %1 of the data file and holds %2 with other times.</source>
        <translation>Darin fehlen aus der Datendatei: %1; mit anderen Uhrzeiten: %2.</translation>
    </message>
    <message>
        <source>It lacks %1 of the data file.</source>
        <translation>Darin fehlen aus der Datendatei: %1.</translation>
    </message>
    <message>
        <source>It holds %1 of the data file with other times.</source>
        <translation>Mit anderen Uhrzeiten als in der Datendatei: %1.</translation>
    </message>
    <message>
        <source>It holds every day of the data file as it is.</source>
        <translation>Sie enthält jeden Tag der Datendatei unverändert.</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>Data successfully imported!</source>
        <translation>Daten erfolgreich importiert!</translation>
    </message>
    <message>
        <source>The data file it replaced was kept as %1.</source>
        <translation>Die ersetzte Datendatei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>nothing was imported</source>
        <translation>es wurde nichts importiert</translation>
    </message>
    <message>
        <source>%1: a symbolic link, skipped</source>
        <translation>%1: eine symbolische Verknüpfung, übersprungen</translation>
    </message>
    <message>
        <source>%1: not a regular file, skipped</source>
        <translation>%1: keine gewöhnliche Datei, übersprungen</translation>
    </message>
    <message>
        <source>The backup was written, but may not be safe on the disk yet (%1).</source>
        <translation>Die Sicherung wurde geschrieben, ist aber vielleicht noch nicht sicher auf dem Datenträger (%1).</translation>
    </message>
    <message>
        <source>the data folder %1 is not a folder; no backup was written</source>
        <translation>der Datenordner %1 ist kein Ordner; es wurde keine Sicherung geschrieben</translation>
    </message>
</context>
<context>
    <name>DaysOff</name>
    <message>
        <source>Vacation</source>
        <translation>Urlaub</translation>
    </message>
    <message>
        <source>Sick</source>
        <translation>Krank</translation>
    </message>
    <message>
        <source>Public holiday</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>Time off in lieu</source>
        <translation>Freizeitausgleich</translation>
    </message>
</context>
<context>
    <name>DaysOffFile</name>
    <message>
        <source>The days-off file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Datei der freien Tage „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>it has no &quot;DaysOff&quot; element</source>
        <translation>sie hat kein „DaysOff“-Element</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (YYYY-MM-DD)</source>
        <translation>„%1“ ist kein Datum (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a kind of day off</source>
        <translation>„%1“ ist keine Art von freiem Tag</translation>
    </message>
    <message>
        <source>The days off could not be saved to &quot;%1&quot;.</source>
        <translation>Die freien Tage konnten nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Nothing was changed; repair or remove the file to mark days off.</source>
        <translation>Es wurde nichts geändert; reparieren oder entfernen Sie die Datei, um freie Tage einzutragen.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1 was changed since; it is now marked %2, not %3.</source>
        <translation>Es wurde nichts geändert: %1 wurde seither geändert und ist jetzt als %2 markiert statt als %3.</translation>
    </message>
    <message>
        <source>The days off were saved, but may not be safe on the disk yet (%1).</source>
        <translation>Die freien Tage wurden gespeichert, sind aber vielleicht noch nicht sicher auf dem Datenträger (%1).</translation>
    </message>
</context>
<context>
    <name>DonationText</name>
    <message>
        <source>Please enter the amount as a whole number of euros from 1 to %1.</source>
        <translation>Bitte geben Sie den Betrag als ganze Zahl in Euro von 1 bis %1 ein.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Specify the file that should be exported</source>
        <translation>Datei für den Export wählen</translation>
    </message>
    <message>
        <source>Spreadsheet Workbook  (*.xlsx)</source>
        <translation>Tabellendokument  (*.xlsx)</translation>
    </message>
    <message>
        <source>Comma Separated Values  (*.csv)</source>
        <translation>Kommagetrennte Werte  (*.csv)</translation>
    </message>
    <message>
        <source>Comma Separated Text File  (*.txt)</source>
        <translation>Kommagetrennte Textdatei  (*.txt)</translation>
    </message>
    <message>
        <source>Plain Text File  (*.txt)</source>
        <translation>Textdatei  (*.txt)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The data file %1 cannot be read; nothing was exported.</source>
        <translation>Die Datendatei %1 ist nicht lesbar; es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>Nothing was exported: %1</source>
        <translation>Es wurde nichts exportiert: %1</translation>
    </message>
    <message>
        <source>The export was not saved: %1</source>
        <translation>Der Export wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Cannot start the spreadsheet application.
The workbook is saved as %1.</source>
        <translation>Die Tabellenkalkulation kann nicht gestartet werden.
Die Arbeitsmappe ist als %1 gespeichert.</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>HolidayCalendar</name>
    <message>
        <source>The calendar &quot;%1&quot; cannot be read: %2</source>
        <translation>Der Kalender „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>it is not an iCalendar file</source>
        <translation>es ist keine iCalendar-Datei</translation>
    </message>
    <message>
        <source>cannot read calendars: %1</source>
        <translation>Kalender können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>an event has no start date that can be read</source>
        <translation>ein Termin hat kein lesbares Startdatum</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; has no start date that can be read</source>
        <translation>der Termin „%1“ hat kein lesbares Startdatum</translation>
    </message>
    <message>
        <source>it holds no events</source>
        <translation>er enthält keine Termine</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; repeats by a rule that gives no date: %2</source>
        <translation>das Ereignis &quot;%1&quot; wiederholt sich nach einer Regel, die kein Datum ergibt: %2</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is never written through</source>
        <translation>es ist eine symbolische Verknüpfung, über die nie geschrieben wird</translation>
    </message>
</context>
<context>
    <name>ProgramIcons</name>
    <message>
        <source>Clockmark</source>
        <translation>Clockmark</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>IN entry</source>
        <translation>Kommen-Buchung</translation>
    </message>
    <message>
        <source>OUT entry</source>
        <translation>Gehen-Buchung</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>The settings file %1 is larger than %2 MiB and is not read; the defaults apply, and settings are not saved.</source>
        <translation>Die Einstellungsdatei %1 ist größer als %2 MiB und wird nicht gelesen; es gelten die Voreinstellungen, und Einstellungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; in %2 cannot be read; its default applies.</source>
        <translation>Die Einstellung „%1“ in %2 kann nicht gelesen werden; es gilt ihre Voreinstellung.</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>the PDF document cannot be started</source>
        <translation>das PDF-Dokument kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>ReportWriters</name>
    <message numerus="yes">
        <source>%n day(s) with a stored time that cannot be read were not counted.</source>
        <translation>
            <numerusform>%n Tag mit einer nicht lesbaren gespeicherten Uhrzeit wurde nicht gezählt.</numerusform>
            <numerusform>%n Tage mit einer nicht lesbaren gespeicherten Uhrzeit wurden nicht gezählt.</numerusform>
        </translation>
    </message>
    <message>
        <source>a stored time cannot be read; not counted</source>
        <translation>eine gespeicherte Uhrzeit ist nicht lesbar; nicht gezählt</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>Report %1 to %2</source>
        <translation>Bericht %1 bis %2</translation>
    </message>
    <message>
        <source>Brought forward: %1</source>
        <translation>Übertrag: %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Worked</source>
        <translation>Gearbeitet</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Sollzeit</translation>
    </message>
    <message>
        <source>Diff.</source>
        <translation>Diff.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Day off / note</source>
        <translation>Freier Tag / Hinweis</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>over the daily maximum</source>
        <translation>über der Höchstarbeitszeit</translation>
    </message>
    <message>
        <source>short rest before</source>
        <translation>zu kurze Ruhezeit davor</translation>
    </message>
    <message>
        <source>no day counted yet</source>
        <translation>noch kein Tag gezählt</translation>
    </message>
    <message>
        <source>totals of %1 to %2</source>
        <translation>Summen von %1 bis %2</translation>
    </message>
</context>
<context>
    <name>Salvage</name>
    <message>
        <source>no day can be recovered: %1</source>
        <translation>kein Tag lässt sich retten: %1</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1: %2 from the backup of %3 and %4 recovered</source>
        <translation>%1: %2 aus der Sicherung vom %3 und %4 gerettet</translation>
    </message>
</context>
<context>
    <name>WorkbookExport</name>
    <message>
        <source>cannot write workbooks: %1</source>
        <translation>Arbeitsmappen können nicht geschrieben werden: %1</translation>
    </message>
</context>
</TS>
