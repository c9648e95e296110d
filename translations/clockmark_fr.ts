<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is a symbolic link, which is never written through</source>
        <translation>c’est un lien symbolique, à travers lequel rien n’est jamais écrit</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>c’est un lien symbolique vers un fichier qui n’existe pas</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Clockmark</source>
        <translation>À propos de Clockmark</translation>
    </message>
    <message>
        <source>Clockmark</source>
        <translation>Clockmark</translation>
    </message>
    <message>
        <source>A personal work-time clock. Free software, made with Qt.</source>
        <translation>Une pointeuse personnelle pour votre temps de travail. Logiciel libre, réalisé avec Qt.</translation>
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
            <numerusform>Absent de %1 à %2 (%n min)</numerusform>
            <numerusform>Absent de %1 à %2 (%n min)</numerusform>
        </translation>
    </message>
    <message>
        <source>Were you on a break?</source>
        <translation>Étiez-vous en pause&#xa0;?</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Keep as work</source>
        <translation>Compter comme travail</translation>
    </message>
    <message>
        <source>I had left for the day</source>
        <translation>J&apos;avais fini ma journée</translation>
    </message>
    <message>
        <source>Punch IN at %1?</source>
        <translation>Pointer l&apos;arrivée à %1&#xa0;?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>You were punched IN. How should this time count?</source>
        <translation>Votre arrivée était pointée. Comment compter ce temps&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CBalanceLine</name>
    <message>
        <source>Day off: %1</source>
        <translation>Jour non travaillé&#xa0;: %1</translation>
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
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Entry Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Entry Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Punch IN</source>
        <translation>Pointer l&apos;arrivée</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>Total time reported: %s</source>
        <translation>Temps total pointé&#xa0;: %s</translation>
    </message>
    <message>
        <source>There is 8 hour(s) and 0 minute(s) left of this day...</source>
        <translation>Il reste 8 heure(s) et 0 minute(s) aujourd&apos;hui...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Clockmark</source>
        <translation>&amp;Clockmark</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>%1

The days read before stay on show. The damaged file will be kept aside at the next change; &quot;clockmark salvage&quot; tells what can be recovered from it.</source>
        <translation>%1

Les jours déjà lus restent affichés. Le fichier endommagé sera mis de côté à la prochaine modification&#xa0;; «&#xa0;clockmark salvage&#xa0;» indique ce qui peut en être récupéré.</translation>
    </message>
    <message numerus="yes">
        <source>A copy from another computer disagrees on %n day(s). &lt;a href=&quot;#&quot;&gt;Choose what to keep...&lt;/a&gt;</source>
        <translation>
            <numerusform>Une copie venant d&apos;un autre ordinateur diffère sur %n jour. &lt;a href=&quot;#&quot;&gt;Choisir quoi garder...&lt;/a&gt;</numerusform>
            <numerusform>Une copie venant d&apos;un autre ordinateur diffère sur %n jours. &lt;a href=&quot;#&quot;&gt;Choisir quoi garder...&lt;/a&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflict copy(ies) of the data file cannot be read and were left as they are (see &quot;clockmark sync-status&quot;).</source>
        <translation>
            <numerusform>%n copie en conflit du fichier de données est illisible et a été laissée telle quelle (voir «&#xa0;clockmark sync-status&#xa0;»).</numerusform>
            <numerusform>%n copies en conflit du fichier de données sont illisibles et ont été laissées telles quelles (voir «&#xa0;clockmark sync-status&#xa0;»).</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep this time anyway?</source>
        <translation>Garder quand même cette heure&#xa0;?</translation>
    </message>
    <message>
        <source>%1

The day is shown empty and is left unchanged in the data file until its times are corrected.</source>
        <translation>%1

Le jour est affiché vide et reste inchangé dans le fichier de données tant que ses heures ne sont pas corrigées.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>Day on show</source>
        <translation>Jour affiché</translation>
    </message>
    <message>
        <source>Entries of the day</source>
        <translation>Pointages du jour</translation>
    </message>
    <message numerus="yes">
        <source>The data file holds %n day(s) twice; only the first is shown and changed. &lt;a href=&quot;#&quot;&gt;Choose what to keep...&lt;/a&gt;</source>
        <translation>
            <numerusform>Le fichier de données contient %n jour en double ; seul le premier est affiché et modifié. &lt;a href=&quot;#&quot;&gt;Choisir quoi garder...&lt;/a&gt;</numerusform>
            <numerusform>Le fichier de données contient %n jours en double ; seul le premier de chacun est affiché et modifié. &lt;a href=&quot;#&quot;&gt;Choisir quoi garder...&lt;/a&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CCommandActions</name>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Pointer</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Day &amp;off...</source>
        <translation>&amp;Jour non travaillé...</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>&amp;Rapport...</translation>
    </message>
    <message>
        <source>Resolve Sync &amp;Conflicts...</source>
        <translation>Résoudre les &amp;conflits de synchro...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Launch Application &amp;Help</source>
        <translation>&amp;Aide de l&apos;application</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Modifier</translation>
    </message>
</context>
<context>
    <name>CConflictDlg</name>
    <message>
        <source>Synced copies disagree</source>
        <translation>Les copies synchronisées diffèrent</translation>
    </message>
    <message>
        <source>This computer&apos;s data file and a conflict copy from another computer hold different entries for this day. Choose what the day is to hold; nothing is changed until you choose.</source>
        <translation>Le fichier de données de cet ordinateur et une copie en conflit venant d&apos;un autre ordinateur contiennent des pointages différents pour ce jour. Choisissez ce que le jour doit contenir&#xa0;; rien n&apos;est modifié tant que vous n&apos;avez pas choisi.</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Fichier de données</translation>
    </message>
    <message>
        <source>Conflict copy</source>
        <translation>Copie en conflit</translation>
    </message>
    <message>
        <source>Keep the &amp;data file&apos;s</source>
        <translation>Garder le &amp;fichier de données</translation>
    </message>
    <message>
        <source>Take the &amp;copy&apos;s</source>
        <translation>Prendre la &amp;copie</translation>
    </message>
    <message>
        <source>&amp;Both in time order</source>
        <translation>Les &amp;deux, dans l&apos;ordre</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Plus &amp;tard</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1, %2&lt;/b&gt; (%n day(s) waiting)</source>
        <translation>
            <numerusform>&lt;b&gt;%1, %2&lt;/b&gt; (%n jour en attente)</numerusform>
            <numerusform>&lt;b&gt;%1, %2&lt;/b&gt; (%n jours en attente)</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy: %1</source>
        <translation>La copie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Both in time order: %1. A time that both hold is taken once.</source>
        <translation>Les deux, dans l&apos;ordre chronologique&#xa0;: %1. Une heure présente dans les deux n&apos;est reprise qu&apos;une fois.</translation>
    </message>
    <message>
        <source>A day stored twice</source>
        <translation>Un jour enregistré deux fois</translation>
    </message>
    <message>
        <source>The data file holds two records for this day, and only the first is shown and changed. Choose what the day is to hold; nothing is changed until you choose.</source>
        <translation>Le fichier de données contient deux enregistrements pour ce jour, et seul le premier est affiché et modifié. Choisissez ce que le jour doit contenir ; rien n’est modifié avant votre choix.</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Premier enregistrement</translation>
    </message>
    <message>
        <source>Second record</source>
        <translation>Second enregistrement</translation>
    </message>
    <message>
        <source>Keep the &amp;first</source>
        <translation>Garder le &amp;premier</translation>
    </message>
    <message>
        <source>Take the &amp;second</source>
        <translation>Prendre le &amp;second</translation>
    </message>
</context>
<context>
    <name>CDataSettingsPage</name>
    <message>
        <source>Data Settings</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Données de l&apos;application</translation>
    </message>
    <message>
        <source>Storage folder for application data:</source>
        <translation>Dossier de stockage des données&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Backup Data...</source>
        <translation>Sauvegarder...</translation>
    </message>
    <message>
        <source>Export an xml-file from the application data folder for backup purposes</source>
        <translation>Exporter un fichier XML du dossier de données pour en faire une sauvegarde</translation>
    </message>
    <message>
        <source>Import Data...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Imports an xml-file created with backup feature or from storage</source>
        <translation>Importer un fichier XML issu d&apos;une sauvegarde ou d&apos;un dossier de données</translation>
    </message>
    <message>
        <source>Import Old Data...</source>
        <translation>Importer l&apos;ancien format...</translation>
    </message>
    <message>
        <source>For compatibility with old releases using dat-files</source>
        <translation>Pour la compatibilité avec les anciennes versions à fichiers .dat</translation>
    </message>
    <message>
        <source>Clockmark Backup  (*.xml)</source>
        <translation>Sauvegarde Clockmark  (*.xml)</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Opération réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Select storage folder for application data</source>
        <translation>Choisir le dossier de stockage des données</translation>
    </message>
    <message>
        <source>Changing this setting will not have any effect until the application is restarted!</source>
        <translation>Ce changement ne prendra effet qu&apos;au redémarrage du programme&#xa0;!</translation>
    </message>
    <message>
        <source>Restart required!</source>
        <translation>Redémarrage nécessaire&#xa0;!</translation>
    </message>
    <message>
        <source>Specify the file where application data should be stored</source>
        <translation>Indiquez le fichier où enregistrer les données</translation>
    </message>
    <message>
        <source>Backup successfully created</source>
        <translation>Sauvegarde créée</translation>
    </message>
    <message>
        <source>Failure to backup time data!</source>
        <translation>Échec de la sauvegarde des données&#xa0;!</translation>
    </message>
    <message>
        <source>Specify the file that should be imported</source>
        <translation>Indiquez le fichier à importer</translation>
    </message>
    <message>
        <source>The data could not be imported.</source>
        <translation>Les données n&apos;ont pas pu être importées.</translation>
    </message>
    <message>
        <source>Importing it replaces all data; the data file it replaces is kept beside it under a second name.
Do you want to continue?</source>
        <translation>L&apos;importation remplace toutes les données&#xa0;; le fichier de données remplacé est conservé à côté sous un autre nom.
Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Replace all data?</source>
        <translation>Remplacer toutes les données&#xa0;?</translation>
    </message>
    <message>
        <source>Select folder for dat-files to import</source>
        <translation>Choisir le dossier des fichiers .dat à importer</translation>
    </message>
    <message>
        <source>Found nothing to import!</source>
        <translation>Rien à importer&#xa0;!</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Imported %1 entries; these lines hold no time and were skipped:
%2</source>
        <translation>%1 pointages importés&#xa0;; ces lignes ne contiennent aucune heure et ont été ignorées&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Storage folder for application data</source>
        <translation>Dossier des données de l&apos;application</translation>
    </message>
</context>
<context>
    <name>CDayOffDlg</name>
    <message>
        <source>Day Off</source>
        <translation>Jour non travaillé</translation>
    </message>
    <message>
        <source>This day is</source>
        <translation>Ce jour est</translation>
    </message>
    <message>
        <source>Vacation, sick days and public holidays owe no work; time off in lieu keeps the day&apos;s target, paid from the balance.</source>
        <translation>Congé, maladie et jour férié ne demandent pas de travail&#xa0;; la récupération garde l&apos;horaire prévu du jour, pris sur le solde.</translation>
    </message>
    <message>
        <source>&amp;None (a working day)</source>
        <translation>&amp;Aucun (jour travaillé)</translation>
    </message>
</context>
<context>
    <name>CDesktop</name>
    <message>
        <source>This desktop has no notification area for the tray icon, so &quot;%1&quot; in Settings &gt; %2 has no effect: Clockmark stays in the taskbar.</source>
        <translation>Ce bureau n&apos;a pas de zone de notification pour l&apos;icône, donc «&#xa0;%1&#xa0;» dans Paramètres &gt; %2 est sans effet&#xa0;: Clockmark reste dans la barre des tâches.</translation>
    </message>
    <message>
        <source>The data folder is now &quot;%1&quot; in the settings; this takes effect at the next start of Clockmark. Until then Clockmark goes on keeping its data, days off and history in &quot;%2&quot;.</source>
        <translation>Le dossier des données est désormais « %1 » dans les paramètres ; cela prendra effet au prochain démarrage de Clockmark. D&apos;ici là, Clockmark continue de garder ses données, ses jours de congé et son historique dans « %2 ».</translation>
    </message>
</context>
<context>
    <name>CEntryList</name>
    <message>
        <source>Added on %1, after the day was over</source>
        <translation>Ajouté le %1, après la fin de la journée</translation>
    </message>
    <message>
        <source>Changed on %1, after the day was over; it was %2</source>
        <translation>Modifié le %1, après la fin de la journée&#xa0;; avant&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Day &amp;off...</source>
        <translation>&amp;Jour non travaillé...</translation>
    </message>
</context>
<context>
    <name>CEntrySettingsPage</name>
    <message>
        <source>Entry Settings</source>
        <translation>Pointages</translation>
    </message>
    <message>
        <source>IN Reminder</source>
        <translation>Rappel d&apos;arrivée</translation>
    </message>
    <message>
        <source>Reminder timeout in minutes:</source>
        <translation>Délai du rappel (minutes)&#xa0;:</translation>
    </message>
    <message>
        <source>Show the reminders as desktop notifications with buttons, where the desktop offers them; otherwise as question windows</source>
        <translation>Afficher les rappels comme notifications du bureau avec des boutons, si le bureau le permet&#xa0;; sinon dans des fenêtres de question</translation>
    </message>
    <message>
        <source>Away threshold in minutes (0 = off):</source>
        <translation>Seuil d&apos;absence (minutes, 0 = désactivé)&#xa0;:</translation>
    </message>
    <message>
        <source>Back after the screen was locked, the computer asleep or idle for longer than this while punched IN, offer the time away as a break</source>
        <translation>Au retour après un verrouillage de l&apos;écran, une mise en veille ou une inactivité plus longue que ce seuil, l&apos;arrivée étant pointée, proposer de compter l&apos;absence comme une pause</translation>
    </message>
    <message>
        <source>Reminder timeout in minutes</source>
        <translation>Délai du rappel en minutes</translation>
    </message>
    <message>
        <source>Away threshold in minutes (0 = off)</source>
        <translation>Seuil d&apos;absence en minutes (0 = désactivé)</translation>
    </message>
    <message>
        <source>Use &amp;IN entry reminder</source>
        <translation>Rappeler de pointer l&apos;&amp;arrivée</translation>
    </message>
    <message>
        <source>Make a new entry at program &amp;start</source>
        <translation>Pointer au &amp;démarrage du programme</translation>
    </message>
    <message>
        <source>Make a new entry at program &amp;termination</source>
        <translation>Pointer à la &amp;fermeture du programme</translation>
    </message>
    <message>
        <source>&amp;Remind me if no OUT entry was registered the previous day</source>
        <translation>&amp;Me rappeler si le départ n&apos;a pas été pointé la veille</translation>
    </message>
    <message>
        <source>Reminders as &amp;notifications</source>
        <translation>Rappels sous forme de &amp;notifications</translation>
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
        <translation>Période à exporter</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CExportSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Export To:</source>
        <translation>Exporter vers&#xa0;:</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Comma Separated List</source>
        <translation>Liste séparée par des virgules</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Layout with the entries in columns</source>
        <translation>Disposition des pointages en colonnes</translation>
    </message>
    <message>
        <source>Layout with the entries in rows</source>
        <translation>Disposition des pointages en lignes</translation>
    </message>
    <message>
        <source>&amp;Column</source>
        <translation>&amp;Colonne</translation>
    </message>
    <message>
        <source>&amp;Row</source>
        <translation>&amp;Ligne</translation>
    </message>
    <message>
        <source>Include calculated &amp;timespan in export</source>
        <translation>Inclure la &amp;durée calculée</translation>
    </message>
</context>
<context>
    <name>CExportSheet</name>
    <message>
        <source>Export Clockmarks</source>
        <translation>Exporter les pointages</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Export!</source>
        <translation>Exporter&#xa0;!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>From (%1) is after To (%2), so there is no day to export.

Swap the dates and export from %2 to %1?</source>
        <translation>La date de début (%1) est après la date de fin (%2)&#xa0;: il n&apos;y a aucun jour à exporter.

Inverser les dates et exporter du %2 au %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingsPage</name>
    <message>
        <source>General Settings</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Lunch Calculations</source>
        <translation>Pause déjeuner</translation>
    </message>
    <message>
        <source>Lunchtime in minutes:</source>
        <translation>Pause déjeuner (minutes)&#xa0;:</translation>
    </message>
    <message>
        <source>Workaholic Settings</source>
        <translation>Rappel de fin de journée</translation>
    </message>
    <message>
        <source>Workday length</source>
        <translation>Durée de la journée</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Rappeler après</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Lunchtime in minutes</source>
        <translation>Pause déjeuner en minutes</translation>
    </message>
    <message>
        <source>Workday length in hours</source>
        <translation>Durée de la journée en heures</translation>
    </message>
    <message>
        <source>Workday length, minutes beyond the hours</source>
        <translation>Durée de la journée, minutes en plus des heures</translation>
    </message>
    <message>
        <source>Snooze time in minutes</source>
        <translation>Rappel différé de minutes</translation>
    </message>
    <message>
        <source>Use &amp;Lunchtime in calculations</source>
        <translation>Déduire la &amp;pause déjeuner</translation>
    </message>
    <message>
        <source>Disable Sound &amp;effects</source>
        <translation>Désactiver les &amp;sons</translation>
    </message>
    <message>
        <source>&amp;Auto start at logon</source>
        <translation>&amp;Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Disable &amp;warnings when editing clockmarks</source>
        <translation>Ne pas a&amp;vertir lors de la modification des pointages</translation>
    </message>
    <message>
        <source>Remind me to go &amp;home after working day is over</source>
        <translation>Me rappeler de partir à la &amp;fin de la journée</translation>
    </message>
</context>
<context>
    <name>CHistoryDlg</name>
    <message>
        <source>working day</source>
        <translation>jour travaillé</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Historique du %1</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Way</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>No change of this day is recorded.</source>
        <translation>Aucune modification de ce jour n&apos;est enregistrée.</translation>
    </message>
    <message>
        <source>window</source>
        <translation>fenêtre</translation>
    </message>
    <message>
        <source>tray menu</source>
        <translation>menu de la zone de notification</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>ligne de commande</translation>
    </message>
    <message>
        <source>another program (D-Bus)</source>
        <translation>autre programme (D-Bus)</translation>
    </message>
    <message>
        <source>reminder</source>
        <translation>rappel</translation>
    </message>
    <message>
        <source>end of the program</source>
        <translation>fin du programme</translation>
    </message>
    <message>
        <source>copy from another computer</source>
        <translation>copie d&apos;un autre ordinateur</translation>
    </message>
    <message>
        <source>conflict settled</source>
        <translation>conflit réglé</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>restauration</translation>
    </message>
    <message>
        <source>import</source>
        <translation>importation</translation>
    </message>
    <message>
        <source>salvage</source>
        <translation>récupération</translation>
    </message>
</context>
<context>
    <name>CQuestionDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Warning message</source>
        <translation>Message d&apos;avertissement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Rappeler plus tard</translation>
    </message>
</context>
<context>
    <name>CReminders</name>
    <message numerus="yes">
        <source>Snooze %n min</source>
        <translation>
            <numerusform>Rappeler dans %n min</numerusform>
            <numerusform>Rappeler dans %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Rappeler plus tard</translation>
    </message>
    <message>
        <source>Dismiss for today</source>
        <translation>Ignorer pour aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Fix…</source>
        <translation>Corriger…</translation>
    </message>
    <message>
        <source>You did not punch OUT on %1. When did you leave?</source>
        <translation>Vous n&apos;avez pas pointé votre départ le %1&#xa0;: à quelle heure avez-vous quitté le travail&#xa0;?</translation>
    </message>
    <message>
        <source>This computer was last in use at %1.</source>
        <translation>Cet ordinateur a été utilisé pour la dernière fois à %1.</translation>
    </message>
    <message>
        <source>Maximum working time reached</source>
        <translation>Durée maximale de travail atteinte</translation>
    </message>
    <message>
        <source>You have worked %1 today, the most a day should hold (%2).</source>
        <translation>Vous avez travaillé %1 aujourd&apos;hui, la durée maximale par jour (%2).</translation>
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
        <translation>Travaillé</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Balance (hours)</source>
        <translation>Solde (heures)</translation>
    </message>
</context>
<context>
    <name>CReportWindow</name>
    <message>
        <source>Clockmark Report</source>
        <translation>Rapport Clockmark</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>The period before</source>
        <translation>Période précédente</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>This Period</source>
        <translation>Période actuelle</translation>
    </message>
    <message>
        <source>The period after</source>
        <translation>Période suivante</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Worked</source>
        <translation>Travaillé</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Enregistrer en CSV...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Le graphique ne peut pas être affiché&#xa0;: %1</translation>
    </message>
    <message>
        <source>Clockmark Report: %1</source>
        <translation>Rapport Clockmark&#xa0;: %1</translation>
    </message>
    <message>
        <source>Brought forward: %1</source>
        <translation>Solde reporté&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) with a time that cannot be read, not counted.</source>
        <translation>
            <numerusform>%n jour avec une heure illisible, non compté.</numerusform>
            <numerusform>%n jours avec une heure illisible, non comptés.</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>Still at work: counted up to now</source>
        <translation>Toujours au travail&#xa0;: compté jusqu&apos;à maintenant</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Save Report as CSV</source>
        <translation>Enregistrer le rapport en CSV</translation>
    </message>
    <message>
        <source>Comma-separated files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Enregistrer le rapport en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1:
%2</source>
        <translation>Le rapport n&apos;a pas pu être enregistré sous %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>More than the daily maximum worked</source>
        <translation>Durée maximale par jour dépassée</translation>
    </message>
    <message>
        <source>Less than the minimum rest since the day before</source>
        <translation>Repos minimal non respecté depuis la veille</translation>
    </message>
    <message>
        <source>Day off / note</source>
        <translation>Jour non travaillé / note</translation>
    </message>
    <message>
        <source>No day of this period is counted yet.</source>
        <translation>Aucun jour de cette période n&apos;est encore compté.</translation>
    </message>
    <message>
        <source>Totals of the days counted, %1 to %2.</source>
        <translation>Totaux des jours comptés, du %1 au %2.</translation>
    </message>
    <message>
        <source>a time cannot be read; not counted</source>
        <translation>une heure est illisible&#xa0;; non compté</translation>
    </message>
    <message>
        <source>open</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>over the daily maximum</source>
        <translation>durée maximale dépassée</translation>
    </message>
    <message>
        <source>short rest before</source>
        <translation>repos court depuis la veille</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Report of the period</source>
        <translation>Rapport de la période</translation>
    </message>
    <message>
        <source>Chart of the worked time by day</source>
        <translation>Graphique du temps travaillé par jour</translation>
    </message>
</context>
<context>
    <name>CRulesSettingsPage</name>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pauses</translation>
    </message>
    <message>
        <source>Break rule:</source>
        <translation>Règle de pause&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Fixed lunch (as now)</source>
        <translation>Pause déjeuner fixe (comme avant)</translation>
    </message>
    <message>
        <source>Germany (ArbZG)</source>
        <translation>Allemagne (ArbZG)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>More than (H:MM):</source>
        <translation>Au-delà de (H:MM)&#xa0;:</translation>
    </message>
    <message>
        <source>break (min):</source>
        <translation>pause (min)&#xa0;:</translation>
    </message>
    <message>
        <source>Minimum break (min):</source>
        <translation>Pause minimale (min)&#xa0;:</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Round the day&apos;s worked time to:</source>
        <translation>Arrondir le temps travaillé à&#xa0;:</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Pas d&apos;arrondi</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>down</source>
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>to the nearest</source>
        <translation>au plus proche</translation>
    </message>
    <message>
        <source>up</source>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Maximum per day (H:MM):</source>
        <translation>Durée maximale par jour (H:MM)&#xa0;:</translation>
    </message>
    <message>
        <source>Minimum rest (H:MM):</source>
        <translation>Repos minimal (H:MM)&#xa0;:</translation>
    </message>
    <message>
        <source>Warnings only; 0:00 turns a limit off.</source>
        <translation>Avertissements seulement&#xa0;; 0:00 désactive une limite.</translation>
    </message>
    <message>
        <source>Please enter the time as hours and minutes, such as 6:00, or as whole minutes, such as 360.</source>
        <translation>Saisissez la durée en heures et minutes, par exemple 6:00, ou en minutes, par exemple 360.</translation>
    </message>
    <message>
        <source>First step: more than (H:MM)</source>
        <translation>Premier palier&#xa0;: au-delà de (H:MM)</translation>
    </message>
    <message>
        <source>First step: break (min)</source>
        <translation>Premier palier&#xa0;: pause (min)</translation>
    </message>
    <message>
        <source>Second step: more than (H:MM)</source>
        <translation>Second palier&#xa0;: au-delà de (H:MM)</translation>
    </message>
    <message>
        <source>Second step: break (min)</source>
        <translation>Second palier&#xa0;: pause (min)</translation>
    </message>
    <message>
        <source>Rounding direction</source>
        <translation>Sens de l&apos;arrondi</translation>
    </message>
</context>
<context>
    <name>CSettingNews</name>
    <message>
        <source>What&apos;s New</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informations&#xa0;:</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notes de version</translation>
    </message>
</context>
<context>
    <name>CSettingsAbout</name>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Visit Brindlewick Software Solutions webpage for application updates</source>
        <translation>Visitez le site de Brindlewick Software Solutions pour les mises à jour</translation>
    </message>
    <message>
        <source>Donate to Brindlewick Software Solutions</source>
        <translation>Faire un don à Brindlewick Software Solutions</translation>
    </message>
    <message>
        <source>There is no charge for this application, it is completely free, but it would be greatly appreciated if users would generously make a donation to our secure PayPal account, no matter the size of the donation</source>
        <translation>Ce programme est entièrement gratuit, mais un don sur notre compte PayPal sécurisé serait très apprécié, quel qu&apos;en soit le montant</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>Click here!</source>
        <translation>Cliquez ici&#xa0;!</translation>
    </message>
    <message>
        <source>PLEASE MAKE YOUR DONATION NOW!</source>
        <translation>FAITES UN DON DÈS MAINTENANT&#xa0;!</translation>
    </message>
    <message>
        <source>Clockmark</source>
        <translation>Clockmark</translation>
    </message>
    <message>
        <source>Amount in euros</source>
        <translation>Montant en euros</translation>
    </message>
</context>
<context>
    <name>CSettingsSheet</name>
    <message>
        <source>Application Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CTargetsSettingsPage</name>
    <message>
        <source>Targets</source>
        <translation>Horaires prévus</translation>
    </message>
    <message>
        <source>Working time per weekday (H:MM or minutes)</source>
        <translation>Temps de travail par jour de la semaine (H:MM ou minutes)</translation>
    </message>
    <message>
        <source>Leave a day empty for its default: the working day of the General page from Monday to Friday, nothing at weekends. A day off cancels the day&apos;s target.</source>
        <translation>Laissez un jour vide pour sa valeur par défaut&#xa0;: la durée de la journée de la page Général du lundi au vendredi, rien le week-end. Un jour non travaillé annule l&apos;horaire prévu du jour.</translation>
    </message>
    <message>
        <source>Balance since</source>
        <translation>Solde depuis</translation>
    </message>
    <message>
        <source>Please enter the working time as hours and minutes, such as 7:30, or as whole minutes, such as 450. Leave it empty for the default.</source>
        <translation>Saisissez le temps de travail en heures et minutes, par exemple 7:30, ou en minutes, par exemple 450. Laissez le champ vide pour la valeur par défaut.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <source>Balance since this day</source>
        <translation>Solde depuis ce jour</translation>
    </message>
    <message>
        <source>The &amp;first stored day</source>
        <translation>Le &amp;premier jour enregistré</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>weekday label</comment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Vider %1</translation>
    </message>
</context>
<context>
    <name>CTimeDlg</name>
    <message>
        <source>Specify New Time</source>
        <translation>Nouvelle heure</translation>
    </message>
    <message>
        <source>Get Computer Time</source>
        <translation>Heure de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CTrayIcon</name>
    <message>
        <source>Today&apos;s times cannot be read</source>
        <translation>Les heures d&apos;aujourd&apos;hui sont illisibles</translation>
    </message>
    <message>
        <source>OUT · %1 worked</source>
        <translation>Départ · %1 travaillées</translation>
    </message>
    <message>
        <source>IN since %1 · go home %2</source>
        <translation>Arrivée depuis %1 · départ à %2</translation>
    </message>
    <message>
        <source>IN since %1 · %2 worked</source>
        <translation>Arrivée depuis %1 · %2 travaillées</translation>
    </message>
    <message>
        <source>&amp;View Clockmark Window</source>
        <translation>&amp;Afficher la fenêtre de Clockmark</translation>
    </message>
    <message>
        <source>&amp;Add new IN/OUT entry</source>
        <translation>&amp;Pointer l&apos;arrivée ou le départ</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>Para&amp;mètres...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>&amp;Rapport...</translation>
    </message>
    <message>
        <source>A&amp;bout...</source>
        <translation>À pr&amp;opos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>CViewSettingsPage</name>
    <message>
        <source>View Settings</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>On Wayland the desktop decides which window stays on top; most desktops ignore this setting.</source>
        <translation>Sous Wayland, c&apos;est le bureau qui décide quelle fenêtre reste au premier plan&#xa0;; la plupart des bureaux ignorent ce réglage.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Options d&apos;affichage</translation>
    </message>
    <message>
        <source>Use taskbar notification icon</source>
        <translation>Icône dans la zone de notification</translation>
    </message>
    <message>
        <source>Always on &amp;top</source>
        <translation>Toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>Startup &amp;minimized</source>
        <translation>Démarrer &amp;réduit</translation>
    </message>
    <message>
        <source>&amp;Visible in taskbar</source>
        <translation>&amp;Visible dans la barre des tâches</translation>
    </message>
    <message>
        <source>&amp;Show message box and halt execution at startup
(gives a synced data folder time to finish syncing first;
see &quot;Two machines&quot; in the help)</source>
        <translation>Afficher un message et &amp;attendre au démarrage
(laisse à un dossier de données synchronisé le temps de finir&#xa0;;
voir «&#xa0;Deux ordinateurs&#xa0;» dans l&apos;aide)</translation>
    </message>
    <message>
        <source>Use taskbar notification &amp;icon</source>
        <translation>&amp;Icône dans la zone de notification</translation>
    </message>
</context>
<context>
    <name>CXmlDataHandler</name>
    <message>
        <source>The data file &quot;%1&quot; cannot be read: %2</source>
        <translation>Le fichier de données «&#xa0;%1&#xa0;» est illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>The damaged data file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>Le fichier de données endommagé «&#xa0;%1&#xa0;» a été conservé sous «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be read. It was kept as &quot;%2&quot;, and a new data file was started.</source>
        <translation>Le fichier de données «&#xa0;%1&#xa0;» n&apos;a pas pu être lu. Il a été conservé sous «&#xa0;%2&#xa0;» et un nouveau fichier de données a été créé.</translation>
    </message>
    <message>
        <source>The data file is locked by another program that does not finish its work. The change was not saved.</source>
        <translation>Le fichier de données est verrouillé par un autre programme qui ne termine pas son travail. La modification n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>it holds no &quot;TimeList&quot; element</source>
        <translation>il ne contient aucun élément &quot;TimeList&quot;</translation>
    </message>
    <message>
        <source>The change was saved, but may not be safe on the disk yet (%1).</source>
        <translation>La modification a été enregistrée, mais n’est peut-être pas encore en sûreté sur le disque (%1).</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written: %2</source>
        <translation>Impossible d’écrire dans le dossier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n’existe pas</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot; cannot be opened: %2</source>
        <translation>Impossible d’ouvrir le fichier de verrou &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Failure storing time data</source>
        <translation>Échec de l&apos;enregistrement des données</translation>
    </message>
    <message>
        <source>%1 was changed meanwhile by another program; nothing was removed, and it still holds %2.</source>
        <translation>%1 a été modifié entre-temps par un autre programme ; rien n’a été supprimé, et le jour contient toujours %2.</translation>
    </message>
</context>
<context>
    <name>ChangeJournal</name>
    <message>
        <source>Day off on %1</source>
        <translation>Jour non travaillé le %1</translation>
    </message>
    <message>
        <source>Punch %1 on %2</source>
        <translation>Pointage à %1 le %2</translation>
    </message>
    <message>
        <source>Remove %1 on %2</source>
        <translation>Suppression de %1 le %2</translation>
    </message>
    <message>
        <source>Edit %1 to %2 on %3</source>
        <translation>Modification de %1 en %2 le %3</translation>
    </message>
    <message>
        <source>Sync merge on %1</source>
        <translation>Fusion de synchro le %1</translation>
    </message>
    <message>
        <source>Sync resolve on %1</source>
        <translation>Résolution de conflit le %1</translation>
    </message>
    <message>
        <source>Change on %1</source>
        <translation>Modification le %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The change was saved, but the change history could not be written: %1</source>
        <translation>La modification a été enregistrée, mais l&apos;historique des modifications n&apos;a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing was changed: %1 was changed since; it now holds %2, not %3.</source>
        <translation>Rien n&apos;a été modifié&#xa0;: le %1 a changé entre-temps&#xa0;; maintenant %2, et non plus %3.</translation>
    </message>
    <message>
        <source>no entries</source>
        <translation>aucun pointage</translation>
    </message>
    <message>
        <source>The change history&apos;s record of this change cannot be read.</source>
        <translation>L&apos;enregistrement de cette modification dans l&apos;historique est illisible.</translation>
    </message>
    <message>
        <source>The history file &quot;%1&quot; is larger than %2 MiB; only its newest records are read.</source>
        <translation>Le fichier d’historique &quot;%1&quot; dépasse %2 Mio ; seuls ses enregistrements les plus récents sont lus.</translation>
    </message>
</context>
<context>
    <name>Clockmark</name>
    <message>
        <source>%1 %2 would come before %3 %4, the entry before it</source>
        <translation>%1 %2 viendrait avant %3 %4, le pointage qui le précède</translation>
    </message>
    <message>
        <source>%1 %2 would come after %3 %4, the entry after it</source>
        <translation>%1 %2 viendrait après %3 %4, le pointage qui le suit</translation>
    </message>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>L&apos;initialisation OLE a échoué. Vérifiez que les bibliothèques OLE sont dans la bonne version.</translation>
    </message>
    <message>
        <source>&amp;About Clockmark...</source>
        <translation>À &amp;propos de Clockmark...</translation>
    </message>
    <message>
        <source>Today is: %1, %2</source>
        <translation>Aujourd&apos;hui&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Total time reported: %1</source>
        <translation>Temps total pointé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Current time: %1</source>
        <translation>Heure actuelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Are you sure that you would like to DELETE the %1 entry at %2?</source>
        <translation>Voulez-vous vraiment SUPPRIMER le pointage «&#xa0;%1&#xa0;» de %2&#xa0;?</translation>
    </message>
    <message>
        <source>Time Deletion Warning!</source>
        <translation>Suppression d&apos;un pointage&#xa0;!</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>Export des données</translation>
    </message>
    <message>
        <source>Exporting time data to Excel sheet...</source>
        <translation>Export des données vers une feuille Excel...</translation>
    </message>
    <message>
        <source>Total time reported: %1
using %2 min. lunch</source>
        <translation>Temps total pointé&#xa0;: %1
avec %2 min de pause déjeuner</translation>
    </message>
    <message>
        <source>You forgot to punch out yesterday! Do you want to fix that now?</source>
        <translation>Vous avez oublié de pointer votre départ hier&#xa0;! Voulez-vous corriger cela maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Punch IN</source>
        <translation>Pointer l&apos;arrivée</translation>
    </message>
    <message>
        <source>Punch OUT</source>
        <translation>Pointer le départ</translation>
    </message>
    <message>
        <source>Select a new time for this entry</source>
        <translation>Choisissez une nouvelle heure pour ce pointage</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Export Clockmarks</source>
        <translation>Exporter les pointages</translation>
    </message>
    <message>
        <source>Time to go home?</source>
        <translation>C&apos;est l&apos;heure de partir&#xa0;?</translation>
    </message>
    <message>
        <source>You have not punched in today!</source>
        <translation>Vous n&apos;avez pas pointé votre arrivée aujourd&apos;hui&#xa0;!</translation>
    </message>
    <message>
        <source>Punch in?</source>
        <translation>Pointer l&apos;arrivée&#xa0;?</translation>
    </message>
    <message>
        <source>Exporting time data to text file...</source>
        <translation>Export des données vers un fichier texte...</translation>
    </message>
    <message>
        <source>Found %1 dates to import.
Do you want to continue with import?</source>
        <translation>%1 dates trouvées à importer.
Voulez-vous poursuivre l&apos;importation&#xa0;?</translation>
    </message>
    <message>
        <source>Continue with import?</source>
        <translation>Poursuivre l&apos;importation&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot use more than %1 minutes lunchtime</source>
        <translation>La pause déjeuner ne peut pas dépasser %1 minutes</translation>
    </message>
    <message>
        <source>Clockmark is about to open the data file.
Click OK to continue...</source>
        <translation>Clockmark va ouvrir le fichier de données.
Cliquez sur OK pour continuer...</translation>
    </message>
    <message>
        <source>Clockmark starting up...</source>
        <translation>Démarrage de Clockmark...</translation>
    </message>
    <message>
        <source>Please enter a value between %1 and %2</source>
        <translation>Saisissez une valeur entre %1 et %2</translation>
    </message>
    <message>
        <source>Balance: %1 since %2 (today %3)</source>
        <translation>Solde&#xa0;: %1 depuis le %2 (aujourd&apos;hui&#xa0;%3)</translation>
    </message>
    <message>
        <source>Difference: %1 (target %2)</source>
        <translation>Écart&#xa0;: %1 (horaire prévu %2)</translation>
    </message>
    <message>
        <source>IN</source>
        <comment>entry type</comment>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>OUT</source>
        <comment>entry type</comment>
        <translation>Départ</translation>
    </message>
    <message>
        <source>There is %1 and %2 left of this day - Go Home %3:%4!</source>
        <translation>Il reste %1 et %2 aujourd&apos;hui – Départ à %3:%4&#xa0;!</translation>
    </message>
    <message>
        <source>Overtime: %1 and %2</source>
        <translation>Heures supplémentaires&#xa0;: %1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>day line</comment>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>day line</comment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 before rounding)</source>
        <translation>%1 (%2 avant arrondi)</translation>
    </message>
    <message>
        <source>Total time reported: %1
less %2 min. break</source>
        <translation>Temps total pointé&#xa0;: %1
moins %2 min de pause</translation>
    </message>
    <message>
        <source>Warning: more than the daily maximum worked</source>
        <translation>Attention&#xa0;: durée maximale par jour dépassée</translation>
    </message>
    <message>
        <source>Warning: only %1 rest since the day before</source>
        <translation>Attention&#xa0;: seulement %1 de repos depuis la veille</translation>
    </message>
    <message>
        <source>There is %1 and %2 left of this day - Go Home %3:%4 if you punch IN now</source>
        <translation>Il reste %1 et %2 aujourd&apos;hui – Départ à %3:%4 si vous pointez l&apos;arrivée maintenant</translation>
    </message>
    <message>
        <source>You have worked for %1 and %2!
Time to go home?</source>
        <translation>Vous avez travaillé %1 et %2&#xa0;!
C&apos;est l&apos;heure de partir&#xa0;?</translation>
    </message>
    <message>
        <source>Balance starts on %1</source>
        <translation>Solde à partir du %1</translation>
    </message>
</context>
<context>
    <name>CmdBackups</name>
    <message>
        <source>No daily backups in %1.</source>
        <translation>Aucune sauvegarde quotidienne dans %1.</translation>
    </message>
    <message>
        <source>%1  cannot be read: %2</source>
        <translation>%1  illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punch(es)</source>
        <translation>
            <numerusform>%n pointage</numerusform>
            <numerusform>%n pointages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option %1 takes no value</source>
        <translation>l&apos;option %1 n&apos;attend pas de valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option %1 inconnue</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l&apos;option %1 demande une valeur</translation>
    </message>
    <message>
        <source>option %1 needs a folder</source>
        <translation>l&apos;option %1 demande un dossier</translation>
    </message>
    <message>
        <source>option %1 is given twice</source>
        <translation>l&apos;option %1 est donnée deux fois</translation>
    </message>
    <message>
        <source>%1 does not take the option %2</source>
        <translation>%1 n&apos;accepte pas l&apos;option %2</translation>
    </message>
    <message>
        <source>%1 needs the option %2</source>
        <translation>%1 demande l&apos;option %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 demande %2</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>%1 is not a date (YYYY-MM-DD)</source>
        <translation>%1 n&apos;est pas une date (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>%1 is not a clock time (HH:MM, 00:00 to 23:59)</source>
        <translation>%1 n&apos;est pas une heure (HH:MM, de 00:00 à 23:59)</translation>
    </message>
    <message numerus="yes">
        <source>%n conflict copy(ies) of the data file wait</source>
        <translation>
            <numerusform>%n copie en conflit du fichier de données attend</numerusform>
            <numerusform>%n copies en conflit du fichier de données attendent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, with %n conflicting day(s)</source>
        <translation>
            <numerusform>, avec %n jour en conflit</numerusform>
            <numerusform>, avec %n jours en conflit</numerusform>
        </translation>
    </message>
    <message>
        <source>; see clockmark sync-status</source>
        <translation>; voir clockmark sync-status</translation>
    </message>
    <message>
        <source>%1 is not an entry number (1 is the first)</source>
        <translation>%1 n&apos;est pas un numéro de pointage (1 est le premier)</translation>
    </message>
    <message>
        <source>--take takes main, copy or both, not %1</source>
        <translation>--take attend main, copy ou both, pas %1</translation>
    </message>
    <message>
        <source>no command given (see clockmark --help)</source>
        <translation>aucune commande donnée (voir clockmark --help)</translation>
    </message>
    <message>
        <source>unknown command %1 (see clockmark --help)</source>
        <translation>commande inconnue %1 (voir clockmark --help)</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>impossible d&apos;écrire la sortie</translation>
    </message>
    <message>
        <source>nothing was counted</source>
        <translation>rien n&apos;a été compté</translation>
    </message>
    <message>
        <source>No balance yet: nothing is stored.</source>
        <translation>Pas encore de solde&#xa0;: rien n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>Today: %1 worked of %2</source>
        <translation>Aujourd&apos;hui&#xa0;: %1 travaillé sur %2</translation>
    </message>
    <message>
        <source> (punched in)</source>
        <translation> (arrivée pointée)</translation>
    </message>
    <message>
        <source>%1 is not counted: a time stored for it cannot be read</source>
        <translation>%1 n&apos;est pas compté&#xa0;: une heure enregistrée pour ce jour est illisible</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (YYYY-MM-DD)</source>
        <translation>&quot;%1&quot; n&apos;est pas une date (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a kind of day off (vacation, sick, holiday, in-lieu or none)</source>
        <translation>&quot;%1&quot; n&apos;est pas un type de jour non travaillé (vacation, sick, holiday, in-lieu ou none)</translation>
    </message>
    <message>
        <source>%1 has no entries</source>
        <translation>%1 n&apos;a aucun pointage</translation>
    </message>
    <message>
        <source>%1 has no entry %2 (its entries are 1 to %3)</source>
        <translation>%1 n&apos;a pas de pointage %2 (ses pointages vont de 1 à %3)</translation>
    </message>
    <message>
        <source>%1 is not an export format (text, csv or xlsx)</source>
        <translation>%1 n&apos;est pas un format d&apos;export (text, csv ou xlsx)</translation>
    </message>
    <message>
        <source>--layout and --timespan apply to --format xlsx only</source>
        <translation>--layout et --timespan ne valent que pour --format xlsx</translation>
    </message>
    <message>
        <source>%1 is not a layout (row or column)</source>
        <translation>%1 n&apos;est pas une disposition (row ou column)</translation>
    </message>
    <message>
        <source>option --output needs a file</source>
        <translation>l&apos;option --output demande un fichier</translation>
    </message>
    <message>
        <source>nothing was exported</source>
        <translation>rien n&apos;a été exporté</translation>
    </message>
    <message>
        <source>cannot export: %1</source>
        <translation>export impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>the calendar has no all-day events from %1 to %2</source>
        <translation>le calendrier n&apos;a aucun événement sur une journée entière du %1 au %2</translation>
    </message>
    <message>
        <source>%1  %2: kept as %3</source>
        <translation>%1  %2&#xa0;: conservé sous %3</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Found nothing to import!</source>
        <translation>Rien à importer&#xa0;!</translation>
    </message>
    <message>
        <source>found %1 dates to import; give --yes to import them (standard input is not a terminal)</source>
        <translation>%1 dates trouvées à importer&#xa0;; ajoutez --yes pour les importer (l&apos;entrée standard n&apos;est pas un terminal)</translation>
    </message>
    <message>
        <source>nothing was imported</source>
        <translation>rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Non importé&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot add an entry to %1</source>
        <translation>impossible d&apos;ajouter un pointage le %1</translation>
    </message>
    <message>
        <source>%1 has no entries to remove</source>
        <translation>%1 n&apos;a aucun pointage à supprimer</translation>
    </message>
    <message>
        <source>report takes one of --week, --month, --year or --from with --to</source>
        <translation>report attend une option parmi --week, --month, --year ou --from avec --to</translation>
    </message>
    <message>
        <source>%1 is not a week (YYYY-Www)</source>
        <translation>%1 n&apos;est pas une semaine (YYYY-Www)</translation>
    </message>
    <message>
        <source>%1 is not a month (YYYY-MM)</source>
        <translation>%1 n&apos;est pas un mois (YYYY-MM)</translation>
    </message>
    <message>
        <source>%1 is not a year (YYYY)</source>
        <translation>%1 n&apos;est pas une année (YYYY)</translation>
    </message>
    <message>
        <source>report needs both --from and --to</source>
        <translation>report demande à la fois --from et --to</translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1 est après --to %2</translation>
    </message>
    <message>
        <source>a report covers at most 100 years</source>
        <translation>un rapport couvre au plus 100 ans</translation>
    </message>
    <message>
        <source>%1 is not a report format (table, csv or json)</source>
        <translation>%1 n&apos;est pas un format de rapport (table, csv ou json)</translation>
    </message>
    <message>
        <source>there is no data file %1; there is nothing to salvage
</source>
        <translation>il n&apos;y a pas de fichier de données %1&#xa0;; rien à récupérer
</translation>
    </message>
    <message>
        <source>the data file %1 can be read; there is nothing to salvage
</source>
        <translation>le fichier de données %1 est lisible&#xa0;; rien à récupérer
</translation>
    </message>
    <message>
        <source>cannot salvage %1: %2</source>
        <translation>impossible de récupérer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>with the latest good backup, %1
</source>
        <translation>avec la dernière bonne sauvegarde, %1
</translation>
    </message>
    <message>
        <source>nothing was written; give --write to start from these %1</source>
        <translation>rien n&apos;a été écrit&#xa0;; ajoutez --write pour repartir de ces %1</translation>
    </message>
    <message>
        <source>nothing was written; give --write to start from the recovered days</source>
        <translation>rien n&apos;a été écrit&#xa0;; ajoutez --write pour repartir des jours récupérés</translation>
    </message>
    <message>
        <source>the data file %1 changed meanwhile; nothing was written</source>
        <translation>le fichier de données %1 a changé entre-temps&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>the data file now holds %1</source>
        <translation>le fichier de données contient désormais %1</translation>
    </message>
    <message>
        <source>the data file now holds the %1 recovered</source>
        <translation>le fichier de données contient désormais les %1 récupérés</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters</source>
        <translation>%1 attend au plus %2 caractères</translation>
    </message>
    <message>
        <source>%1 takes a date (YYYY-MM-DD), or &quot;&quot; for the first stored day, not &quot;%2&quot;</source>
        <translation>%1 attend une date (YYYY-MM-DD), ou &quot;&quot; pour le premier jour enregistré, pas &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 takes a time from 0:00 to 24:00 (H:MM) or minutes from 0 to %2, or &quot;&quot; for the default, not &quot;%3&quot;</source>
        <translation>%1 attend une durée de 0:00 à 24:00 (H:MM) ou de 0 à %2 minutes, ou &quot;&quot; pour la valeur par défaut, pas &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 takes 0 or 1, not &quot;%2&quot;</source>
        <translation>%1 attend 0 ou 1, pas &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 attend un nombre entier de %2 à %3, pas &quot;%4&quot;</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot;</source>
        <translation>paramètre inconnu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>IN since %1</source>
        <translation>Arrivée depuis %1</translation>
    </message>
    <message>
        <source>OUT since %1</source>
        <translation>Départ depuis %1</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>%1 worked</source>
        <translation>%1 travaillé</translation>
    </message>
    <message>
        <source>overtime %1</source>
        <translation>heures sup. %1</translation>
    </message>
    <message>
        <source>go home %1</source>
        <translation>départ %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>balance %1</source>
        <translation>solde %1</translation>
    </message>
    <message>
        <source>cannot follow: %1</source>
        <translation>suivi impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>--format takes text, json or waybar, not &quot;%1&quot;</source>
        <translation>--format attend text, json ou waybar, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <translation>rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>No conflict copies wait.</source>
        <translation>Aucune copie en conflit en attente.</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2; kept as it is</source>
        <translation>%1&#xa0;: illisible&#xa0;: %2&#xa0;; laissée telle quelle</translation>
    </message>
    <message>
        <source>%1: no conflicting days; merged at the next change</source>
        <translation>%1&#xa0;: aucun jour en conflit&#xa0;; fusionnée à la prochaine modification</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n conflicting day(s)</source>
        <translation>
            <numerusform>%1&#xa0;: %n jour en conflit</numerusform>
            <numerusform>%1&#xa0;: %n jours en conflit</numerusform>
        </translation>
    </message>
    <message>
        <source>data file: %1  copy: %2</source>
        <translation>fichier de données&#xa0;: %1  copie&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot save %1</source>
        <translation>impossible d&apos;enregistrer %1</translation>
    </message>
    <message>
        <source>the data file %1 cannot be read; nothing was changed</source>
        <translation>le fichier de données %1 est illisible&#xa0;; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>%1: %2; nothing was changed (--force keeps such a time)</source>
        <translation>%1&#xa0;: %2&#xa0;; rien n&apos;a été modifié (--force garde une telle heure)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the data file %1 cannot be read</source>
        <translation>le fichier de données %1 est illisible</translation>
    </message>
    <message>
        <source>&quot;clockmark salvage&quot; tells which days can be recovered from it</source>
        <translation>&quot;clockmark salvage&quot; indique quels jours peuvent en être récupérés</translation>
    </message>
    <message numerus="yes">
        <source>&quot;clockmark restore --backup %1&quot; goes back to the latest good backup, of %1, with %n day(s)</source>
        <translation>
            <numerusform>&quot;clockmark restore --backup %1&quot; revient à la dernière bonne sauvegarde, du %1, avec %n jour</numerusform>
            <numerusform>&quot;clockmark restore --backup %1&quot; revient à la dernière bonne sauvegarde, du %1, avec %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Marked %n day(s) from %1 to %2 as public holidays; %3 already marked, %4 kept as marked before.</source>
        <translation>
            <numerusform>%n jour du %1 au %2 marqué comme jour férié&#xa0;; déjà marqués&#xa0;: %3, gardés tels que marqués avant&#xa0;: %4.</numerusform>
            <numerusform>%n jours du %1 au %2 marqués comme jours fériés&#xa0;; déjà marqués&#xa0;: %3, gardés tels que marqués avant&#xa0;: %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 into %2.</source>
        <translation>Importation&#xa0;: %1 dans %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(ies)</source>
        <translation>
            <numerusform>%n pointage</numerusform>
            <numerusform>%n pointages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n line(s) that hold no clock time.</source>
        <translation>
            <numerusform>%n ligne sans heure ignorée.</numerusform>
            <numerusform>%n lignes sans heure ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>--day cannot be given with --from or --to</source>
        <translation>--day ne peut pas être combiné avec --from ou --to</translation>
    </message>
    <message>
        <source>%1 is not a history format (text or json)</source>
        <translation>%1 n&apos;est pas un format d&apos;historique (text ou json)</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>rien à rétablir</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>rien à annuler</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message numerus="yes">
        <source> (%n min)</source>
        <translation>
            <numerusform> (%n min)</numerusform>
            <numerusform> (%n min)</numerusform>
        </translation>
    </message>
    <message>
        <source> to %1</source>
        <translation> puis %1</translation>
    </message>
    <message>
        <source>a break is OUT %1 and IN %2; left for the day, OUT %1</source>
        <translation>pause&#xa0;: départ %1 et arrivée %2&#xa0;; fin de journée&#xa0;: départ %1</translation>
    </message>
    <message>
        <source>left for the day, OUT %1</source>
        <translation>fin de journée&#xa0;: départ %1</translation>
    </message>
    <message>
        <source>the day began, IN %1</source>
        <translation>début de journée&#xa0;: arrivée %1</translation>
    </message>
    <message>
        <source>away all day</source>
        <translation>absent toute la journée</translation>
    </message>
    <message>
        <source>No time away recorded on %1.</source>
        <translation>Aucune absence enregistrée le %1.</translation>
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
        <translation>Usage&#xa0;: clockmark [--data-path DOSSIER] COMMANDE [OPTIONS]
       clockmark            (sans commande&#xa0;: lance le programme de bureau)

Commandes&#xa0;:
  punch [--day YYYY-MM-DD] [--at HH:MM] [--force]
      Ajoute le pointage suivant du jour (IN ou OUT)&#xa0;; par défaut aujourd&apos;hui,
      maintenant. Une heure avant le dernier pointage du jour est refusée
      sans --force.
  show [--day YYYY-MM-DD]
      Affiche les pointages du jour, son temps total et son solde.
  edit --day YYYY-MM-DD --entry N --at HH:MM [--force]
      Modifie l&apos;heure du pointage N du jour (1 est le premier). Une heure
      hors de l&apos;ordre des pointages voisins est refusée sans --force.
  remove-last [--day YYYY-MM-DD]
      Supprime le dernier pointage du jour.
  settings [NOM [VALEUR]]
      Affiche tous les paramètres ou un seul, ou en modifie un (mettez entre
      guillemets les noms qui contiennent des espaces).
  export --from YYYY-MM-DD --to YYYY-MM-DD --format text|csv|xlsx
         [--layout row|column] [--timespan] --output FICHIER
      Exporte les jours de --from à --to, tous deux inclus, dans FICHIER.
  backup FICHIER
      Écrit une copie des données dans FICHIER.
  restore FICHIER
      Remplace toutes les données par la sauvegarde FICHIER (le fichier de
      données remplacé est conservé)&#xa0;; affiche d&apos;abord les jours des deux et
      ce qui manque à FICHIER.
  restore --backup YYYY-MM-DD
      Remplace toutes les données par la sauvegarde quotidienne de ce jour
      faite sur cet ordinateur.
  backups
      Liste les sauvegardes quotidiennes de cet ordinateur avec leurs jours
      et leurs pointages.
  import-dat DOSSIER [--yes]
      Ajoute aux données les pointages des fichiers YYYY-MM-DD.dat de DOSSIER.
  salvage [--write]
      Indique ce qui peut être récupéré d&apos;un fichier de données endommagé,
      seul et superposé à la dernière sauvegarde quotidienne&#xa0;; avec --write,
      met le fichier endommagé de côté et repart de ces jours.
  sync-status
      Liste les copies en conflit laissées par un outil de synchronisation
      à côté du fichier de données.
  resolve --day YYYY-MM-DD --take main|copy|both
      Règle un jour pour lequel une copie en conflit diffère du fichier de
      données.
  report [--week YYYY-Www | --month YYYY-MM | --year YYYY |
         --from YYYY-MM-DD --to YYYY-MM-DD] [--format table|csv|json]
      Temps travaillé, horaire prévu et écart par jour, avec le solde cumulé&#xa0;;
      par défaut le mois en cours sous forme de tableau.
  balance
      Le solde depuis &quot;Balance since&quot; jusqu&apos;à hier, et la part d&apos;aujourd&apos;hui.
  status [--format text|json|waybar] [--follow]
      Aujourd&apos;hui en une ligne pour les barres d&apos;état&#xa0;: IN ou OUT, temps
      travaillé, heure de départ et solde&#xa0;; avec --follow, une nouvelle ligne
      à chaque changement, jusqu&apos;à l&apos;arrêt.
  dayoff --day YYYY-MM-DD --kind vacation|sick|holiday|in-lieu|none
      Marque un jour non travaillé (none retire la marque).
  holidays --import FICHIER.ics
      Marque comme jours fériés les événements sur une journée entière d&apos;un
      fichier iCalendar.
  undo
      Annule la dernière modification faite sur cet ordinateur, de quelque
      façon que ce soit, sauf si le jour a changé depuis.
  redo
      Rétablit ce que la dernière annulation (undo) a défait.
  history [--day YYYY-MM-DD | --from YYYY-MM-DD --to YYYY-MM-DD]
          [--format text|json]
      Liste les modifications des jours, faites sur tous les ordinateurs,
      de la plus récente à la plus ancienne.
  away [--day YYYY-MM-DD]
      Liste les périodes d&apos;absence du jour (écran verrouillé, veille,
      inactivité, session fermée) enregistrées par cet ordinateur, et ce que
      chacune signifierait en pointages.

Options&#xa0;:
  --data-path DOSSIER  dossier de données pour cette exécution seulement
  -h, --help           affiche cette aide
  --version            affiche la version

Les heures s&apos;écrivent HH:MM ou H:MM, de 00:00 à 23:59. Code de sortie&#xa0;: 0 fait,
1 erreur de données ou de fichier, 2 ligne de commande incorrecte.
</translation>
    </message>
    <message>
        <source>%1 takes 0 (off), 5, 10, 15 or 30, not &quot;%2&quot;</source>
        <translation>%1 attend 0 (désactivé), 5, 10, 15 ou 30, pas &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Day off: %1</source>
        <translation>Jour non travaillé&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a settings file Clockmark can read, and is left as it is</source>
        <translation>ce n&apos;est pas un fichier de paramètres que Clockmark sait lire ; il est laissé tel quel</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>il ne peut pas être écrit</translation>
    </message>
    <message>
        <source>cannot save the settings to %1: %2</source>
        <translation>impossible d&apos;enregistrer les paramètres dans %1 : %2</translation>
    </message>
    <message>
        <source>the activity journal %1 is larger than %2 MiB; only its newest events were read</source>
        <translation>le journal d’activité %1 dépasse %2 Mio ; seuls ses événements les plus récents ont été lus</translation>
    </message>
    <message>
        <source>Data successfully imported!</source>
        <translation>Données importées !</translation>
    </message>
    <message>
        <source>The data file it replaced was kept as %1.</source>
        <translation>Le fichier de données remplacé a été conservé sous %1.</translation>
    </message>
    <message>
        <source>the data folder %1 is not a folder; nothing was exported</source>
        <translation>le dossier de données %1 n’est pas un dossier ; rien n’a été exporté</translation>
    </message>
    <message>
        <source>the data folder %1 is not a folder</source>
        <translation>le dossier de données %1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, and is left as it is</source>
        <translation>il dépasse %1 Mio ; il est laissé tel quel</translation>
    </message>
    <message>
        <source>the data file holds %1 twice; only the first is shown and changed (see clockmark sync-status, settled by clockmark resolve)</source>
        <translation>le fichier de données contient %1 deux fois ; seul le premier est affiché et modifié (voir clockmark sync-status, à régler avec clockmark resolve)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n day(s) stored twice</source>
        <translation>
            <numerusform>%1 : %n jour enregistré deux fois</numerusform>
            <numerusform>%1 : %n jours enregistrés deux fois</numerusform>
        </translation>
    </message>
    <message>
        <source>first: %1  second: %2</source>
        <translation>premier : %1  second : %2</translation>
    </message>
    <message>
        <source>no conflict copy disagrees on %1, and the data file holds it once (see clockmark sync-status)</source>
        <translation>aucune copie en conflit ne diffère le %1, et le fichier de données ne le contient qu’une fois (voir clockmark sync-status)</translation>
    </message>
</context>
<context>
    <name>ConflictCopies</name>
    <message>
        <source>it is not a file that can be read</source>
        <translation>ce n&apos;est pas un fichier lisible</translation>
    </message>
    <message>
        <source>it holds no &quot;TimeList&quot;</source>
        <translation>il ne contient pas de «&#xa0;TimeList&#xa0;»</translation>
    </message>
    <message>
        <source>the time &quot;%1&quot; stored for %2 cannot be read</source>
        <translation>l&apos;heure «&#xa0;%1&#xa0;» enregistrée pour le %2 est illisible</translation>
    </message>
    <message>
        <source>The conflict copy &quot;%1&quot; is merged but could not be moved into &quot;%2&quot;.</source>
        <translation>La copie en conflit «&#xa0;%1&#xa0;» est fusionnée mais n&apos;a pas pu être déplacée dans «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Could not note the merged days of &quot;%1&quot;: %2</source>
        <translation>Impossible de noter les jours fusionnés de «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>le nom n’est pas de l’UTF-8 valide</translation>
    </message>
    <message>
        <source>it is a symbolic link; linked copies are never merged</source>
        <translation>c’est un lien symbolique ; les copies liées ne sont jamais fusionnées</translation>
    </message>
</context>
<context>
    <name>DailyBackup</name>
    <message>
        <source>it holds no time list</source>
        <translation>elle ne contient pas de liste d&apos;heures</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>elle est absente</translation>
    </message>
    <message>
        <source>The daily backup &quot;%1&quot; could not be written: the folder cannot be made.</source>
        <translation>La sauvegarde quotidienne «&#xa0;%1&#xa0;» n&apos;a pas pu être écrite&#xa0;: impossible de créer le dossier.</translation>
    </message>
    <message>
        <source>The daily backup &quot;%1&quot; could not be written: %2</source>
        <translation>La sauvegarde quotidienne «&#xa0;%1&#xa0;» n&apos;a pas pu être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>The daily backup &quot;%1&quot; does not read back (%2) and was removed.</source>
        <translation>La sauvegarde quotidienne «&#xa0;%1&#xa0;» ne se relit pas (%2) et a été supprimée.</translation>
    </message>
    <message>
        <source>The old daily backup &quot;%1&quot; could not be removed.</source>
        <translation>L&apos;ancienne sauvegarde quotidienne «&#xa0;%1&#xa0;» n&apos;a pas pu être supprimée.</translation>
    </message>
</context>
<context>
    <name>DamagedFileMessage</name>
    <message>
        <source>The backup of %1 only: %2</source>
        <translation>La sauvegarde du %1 seule&#xa0;: %2</translation>
    </message>
    <message>
        <source>; it lacks %1 of the recovered days and holds %2 with other times: the punches made since the backup are dropped.</source>
        <translation>; il lui manque %1 parmi les jours récupérés et elle en contient %2 avec d&apos;autres heures&#xa0;: les pointages faits depuis la sauvegarde sont perdus.</translation>
    </message>
    <message>
        <source>; it lacks %1 of the recovered days: the punches made since the backup are dropped.</source>
        <translation>; il lui manque %1 parmi les jours récupérés&#xa0;: les pointages faits depuis la sauvegarde sont perdus.</translation>
    </message>
    <message>
        <source>; it holds %1 of the recovered days with other times: the punches made since the backup are dropped.</source>
        <translation>; elle contient %1 parmi les jours récupérés avec d&apos;autres heures&#xa0;: les pointages faits depuis la sauvegarde sont perdus.</translation>
    </message>
    <message>
        <source>It cannot be salvaged: %1.</source>
        <translation>Il ne peut pas être récupéré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1

No day could be recovered from it, and there is no backup to go back to. The file will be kept aside and a new data file started at the first change.</source>
        <translation>%1

Aucun jour n&apos;a pu en être récupéré et il n&apos;y a pas de sauvegarde à laquelle revenir. Le fichier sera mis de côté et un nouveau fichier de données sera créé à la première modification.</translation>
    </message>
    <message>
        <source>No day could be recovered from it.</source>
        <translation>Aucun jour n&apos;a pu en être récupéré.</translation>
    </message>
    <message>
        <source>The latest good backup, of %1, holds %2.</source>
        <translation>La dernière bonne sauvegarde, du %1, contient %2.</translation>
    </message>
    <message>
        <source>What each choice keeps:</source>
        <translation>Ce que garde chaque choix&#xa0;:</translation>
    </message>
    <message>
        <source>The backup and the recovered days together: %1.</source>
        <translation>La sauvegarde et les jours récupérés ensemble&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The recovered days only: %1.</source>
        <translation>Les jours récupérés seuls&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Start empty: no day.</source>
        <translation>Repartir à vide&#xa0;: aucun jour.</translation>
    </message>
    <message>
        <source>Whatever you choose, the damaged file is kept aside. Start empty writes nothing now; the damaged file is kept aside at the first change.</source>
        <translation>Quel que soit votre choix, le fichier endommagé est conservé à part. «&#xa0;Repartir à vide&#xa0;» n&apos;écrit rien maintenant&#xa0;; le fichier endommagé est mis de côté à la première modification.</translation>
    </message>
    <message>
        <source>Start from the backup &amp;and the recovered days</source>
        <translation>Partir de la sauvegarde &amp;et des jours récupérés</translation>
    </message>
    <message>
        <source>Start from the &amp;recovered days</source>
        <translation>Partir des jours &amp;récupérés</translation>
    </message>
    <message>
        <source>Go back to the &amp;backup of %1</source>
        <translation>Revenir à la &amp;sauvegarde du %1</translation>
    </message>
    <message>
        <source>Start &amp;empty</source>
        <translation>Repartir à &amp;vide</translation>
    </message>
    <message>
        <source>The data file now holds %1.</source>
        <translation>Le fichier de données contient désormais %1.</translation>
    </message>
    <message>
        <source>The data file now holds the %1 recovered from it.</source>
        <translation>Le fichier de données contient désormais les %1 qui en ont été récupérés.</translation>
    </message>
    <message>
        <source>The data file now holds the %1 of the backup of %2.</source>
        <translation>Le fichier de données contient désormais les %1 de la sauvegarde du %2.</translation>
    </message>
    <message>
        <source>The damaged data file &quot;%1&quot; was kept as &quot;%2&quot;.</source>
        <translation>Le fichier de données endommagé «&#xa0;%1&#xa0;» a été conservé sous «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>DataOperations</name>
    <message>
        <source>the data file %1 cannot be read; %2</source>
        <translation>le fichier de données %1 est illisible&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1: not a date (YYYY-MM-DD)</source>
        <translation>%1&#xa0;: pas une date (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>%1: read error after line %2</source>
        <translation>%1&#xa0;: erreur de lecture après la ligne %2</translation>
    </message>
    <message>
        <source>no backup was written</source>
        <translation>aucune sauvegarde n&apos;a été écrite</translation>
    </message>
    <message>
        <source>%1 is the data file itself; choose another file for the backup</source>
        <translation>%1 est le fichier de données lui-même&#xa0;; choisissez un autre fichier pour la sauvegarde</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file %1 does not exist</source>
        <translation>le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 est illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 holds no &quot;TimeList&quot;: it is not a Clockmark backup</source>
        <translation>%1 ne contient pas de «&#xa0;TimeList&#xa0;»&#xa0;: ce n&apos;est pas une sauvegarde Clockmark</translation>
    </message>
    <message>
        <source>There is no data file yet; %1 holds %2.</source>
        <translation>Il n&apos;y a pas encore de fichier de données&#xa0;; %1 contient %2.</translation>
    </message>
    <message>
        <source>The data file holds %1; %2 holds %3.</source>
        <translation>Le fichier de données contient %1&#xa0;; %2 contient %3.</translation>
    </message>
    <message>
        <source>The data file cannot be read, and %1 can be recovered from it; %2 holds %3.</source>
        <translation>Le fichier de données est illisible, et on peut en récupérer %1&#xa0;; %2 contient %3.</translation>
    </message>
    <message>
        <source>It lacks %1 of the data file and holds %2 with other times.</source>
        <translation>Il lui manque %1 du fichier de données et il en contient %2 avec d&apos;autres heures.</translation>
    </message>
    <message>
        <source>It lacks %1 of the data file.</source>
        <translation>Il lui manque %1 du fichier de données.</translation>
    </message>
    <message>
        <source>It holds %1 of the data file with other times.</source>
        <translation>Il contient %1 du fichier de données avec d&apos;autres heures.</translation>
    </message>
    <message>
        <source>It holds every day of the data file as it is.</source>
        <translation>Il contient tous les jours du fichier de données tels quels.</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 est illisible</translation>
    </message>
    <message>
        <source>Data successfully imported!</source>
        <translation>Données importées&#xa0;!</translation>
    </message>
    <message>
        <source>The data file it replaced was kept as %1.</source>
        <translation>Le fichier de données remplacé a été conservé sous %1.</translation>
    </message>
    <message>
        <source>nothing was imported</source>
        <translation>rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>%1: a symbolic link, skipped</source>
        <translation>%1 : un lien symbolique, ignoré</translation>
    </message>
    <message>
        <source>%1: not a regular file, skipped</source>
        <translation>%1 : pas un fichier ordinaire, ignoré</translation>
    </message>
    <message>
        <source>The backup was written, but may not be safe on the disk yet (%1).</source>
        <translation>La sauvegarde a été écrite, mais n’est peut-être pas encore en sûreté sur le disque (%1).</translation>
    </message>
    <message>
        <source>the data folder %1 is not a folder; no backup was written</source>
        <translation>le dossier de données %1 n’est pas un dossier ; aucune sauvegarde n’a été écrite</translation>
    </message>
</context>
<context>
    <name>DaysOff</name>
    <message>
        <source>Vacation</source>
        <translation>Congé</translation>
    </message>
    <message>
        <source>Sick</source>
        <translation>Maladie</translation>
    </message>
    <message>
        <source>Public holiday</source>
        <translation>Jour férié</translation>
    </message>
    <message>
        <source>Time off in lieu</source>
        <translation>Récupération</translation>
    </message>
</context>
<context>
    <name>DaysOffFile</name>
    <message>
        <source>The days-off file &quot;%1&quot; cannot be read: %2</source>
        <translation>Le fichier des jours non travaillés «&#xa0;%1&#xa0;» est illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>it has no &quot;DaysOff&quot; element</source>
        <translation>il n&apos;a pas d&apos;élément «&#xa0;DaysOff&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (YYYY-MM-DD)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a kind of day off</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un type de jour non travaillé</translation>
    </message>
    <message>
        <source>The days off could not be saved to &quot;%1&quot;.</source>
        <translation>Les jours non travaillés n&apos;ont pas pu être enregistrés dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Nothing was changed; repair or remove the file to mark days off.</source>
        <translation>Rien n&apos;a été modifié&#xa0;; réparez ou supprimez le fichier pour marquer des jours non travaillés.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1 was changed since; it is now marked %2, not %3.</source>
        <translation>Rien n&apos;a été modifié&#xa0;: le %1 a changé entre-temps&#xa0;; il est maintenant marqué %2, et non plus %3.</translation>
    </message>
    <message>
        <source>The days off were saved, but may not be safe on the disk yet (%1).</source>
        <translation>Les jours de congé ont été enregistrés, mais ne sont peut-être pas encore en sûreté sur le disque (%1).</translation>
    </message>
</context>
<context>
    <name>DonationText</name>
    <message>
        <source>Please enter the amount as a whole number of euros from 1 to %1.</source>
        <translation>Saisissez le montant en euros, en nombre entier de 1 à %1.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Specify the file that should be exported</source>
        <translation>Indiquez le fichier d&apos;export</translation>
    </message>
    <message>
        <source>Spreadsheet Workbook  (*.xlsx)</source>
        <translation>Classeur  (*.xlsx)</translation>
    </message>
    <message>
        <source>Comma Separated Values  (*.csv)</source>
        <translation>Valeurs séparées par des virgules  (*.csv)</translation>
    </message>
    <message>
        <source>Comma Separated Text File  (*.txt)</source>
        <translation>Texte séparé par des virgules  (*.txt)</translation>
    </message>
    <message>
        <source>Plain Text File  (*.txt)</source>
        <translation>Texte brut  (*.txt)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The data file %1 cannot be read; nothing was exported.</source>
        <translation>Le fichier de données %1 est illisible&#xa0;; rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>Nothing was exported: %1</source>
        <translation>Rien n&apos;a été exporté&#xa0;: %1</translation>
    </message>
    <message>
        <source>The export was not saved: %1</source>
        <translation>L&apos;export n&apos;a pas été enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot start the spreadsheet application.
The workbook is saved as %1.</source>
        <translation>Impossible de lancer le tableur.
Le classeur est enregistré sous %1.</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>HolidayCalendar</name>
    <message>
        <source>The calendar &quot;%1&quot; cannot be read: %2</source>
        <translation>Le calendrier «&#xa0;%1&#xa0;» est illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>it is not an iCalendar file</source>
        <translation>ce n&apos;est pas un fichier iCalendar</translation>
    </message>
    <message>
        <source>cannot read calendars: %1</source>
        <translation>impossible de lire les calendriers&#xa0;: %1</translation>
    </message>
    <message>
        <source>an event has no start date that can be read</source>
        <translation>un événement n&apos;a pas de date de début lisible</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; has no start date that can be read</source>
        <translation>l&apos;événement «&#xa0;%1&#xa0;» n&apos;a pas de date de début lisible</translation>
    </message>
    <message>
        <source>it holds no events</source>
        <translation>il ne contient aucun événement</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; repeats by a rule that gives no date: %2</source>
        <translation>l’événement &quot;%1&quot; se répète selon une règle qui ne donne aucune date : %2</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is never written through</source>
        <translation>c’est un lien symbolique, à travers lequel rien n’est jamais écrit</translation>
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
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>IN entry</source>
        <translation>Pointage d&apos;arrivée</translation>
    </message>
    <message>
        <source>OUT entry</source>
        <translation>Pointage de départ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>The settings file %1 is larger than %2 MiB and is not read; the defaults apply, and settings are not saved.</source>
        <translation>Le fichier de paramètres %1 dépasse %2 Mio et n’est pas lu ; les valeurs par défaut s’appliquent, et les paramètres ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; in %2 cannot be read; its default applies.</source>
        <translation>Le paramètre « %1 » de %2 ne peut pas être lu ; sa valeur par défaut s’applique.</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>the PDF document cannot be started</source>
        <translation>impossible de créer le document PDF</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>ReportWriters</name>
    <message numerus="yes">
        <source>%n day(s) with a stored time that cannot be read were not counted.</source>
        <translation>
            <numerusform>%n jour avec une heure enregistrée illisible n&apos;a pas été compté.</numerusform>
            <numerusform>%n jours avec une heure enregistrée illisible n&apos;ont pas été comptés.</numerusform>
        </translation>
    </message>
    <message>
        <source>a stored time cannot be read; not counted</source>
        <translation>une heure enregistrée est illisible&#xa0;; non compté</translation>
    </message>
    <message>
        <source>open</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>Report %1 to %2</source>
        <translation>Rapport du %1 au %2</translation>
    </message>
    <message>
        <source>Brought forward: %1</source>
        <translation>Solde reporté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Worked</source>
        <translation>Travaillé</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Diff.</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Day off / note</source>
        <translation>Jour non travaillé / note</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>over the daily maximum</source>
        <translation>durée maximale dépassée</translation>
    </message>
    <message>
        <source>short rest before</source>
        <translation>repos court depuis la veille</translation>
    </message>
    <message>
        <source>no day counted yet</source>
        <translation>aucun jour compté</translation>
    </message>
    <message>
        <source>totals of %1 to %2</source>
        <translation>totaux du %1 au %2</translation>
    </message>
</context>
<context>
    <name>Salvage</name>
    <message>
        <source>no day can be recovered: %1</source>
        <translation>aucun jour ne peut être récupéré&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>%1: %2 from the backup of %3 and %4 recovered</source>
        <translation>%1&#xa0;: %2 de la sauvegarde du %3 et %4 récupérés</translation>
    </message>
</context>
<context>
    <name>WorkbookExport</name>
    <message>
        <source>cannot write workbooks: %1</source>
        <translation>impossible d&apos;écrire des classeurs&#xa0;: %1</translation>
    </message>
</context>
</TS>
