<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessRights</name>
    <message>
        <source>Nobody is logged in.</source>
        <translation>Personne n&apos;est connecté.</translation>
    </message>
    <message>
        <source>Your access level does not allow opening or closing files.</source>
        <translation>Votre niveau d&apos;accès ne permet pas d&apos;ouvrir ou de fermer des fichiers.</translation>
    </message>
    <message>
        <source>Your access level does not allow saving files.</source>
        <translation>Votre niveau d&apos;accès ne permet pas d&apos;enregistrer des fichiers.</translation>
    </message>
    <message>
        <source>Your access level does not allow exporting files.</source>
        <translation>Votre niveau d&apos;accès ne permet pas d&apos;exporter des fichiers.</translation>
    </message>
    <message>
        <source>Your access level does not allow configuring loggers.</source>
        <translation>Votre niveau d&apos;accès ne permet pas de configurer des enregistreurs.</translation>
    </message>
    <message>
        <source>This needs the administrator access level.</source>
        <translation>Cette action nécessite le niveau d&apos;accès administrateur.</translation>
    </message>
</context>
<context>
    <name>AlarmOrder</name>
    <message>
        <source>the alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5)</source>
        <translation>les niveaux d&apos;alarme de %1 ne sont pas dans l&apos;ordre : %2 (%3) doit être au-dessus de %4 (%5)</translation>
    </message>
</context>
<context>
    <name>AuditTrail</name>
    <message>
        <source>The audit trail cannot be written: %1</source>
        <translation>La piste d&apos;audit ne peut pas être écrite : %1</translation>
    </message>
</context>
<context>
    <name>BackupFolderWait</name>
    <message>
        <source>Reading the backup folder...</source>
        <translation>Lecture du dossier de sauvegarde...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;.SF NS Text&apos;; font-size:13pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Monaco&apos;; font-size:12pt;&quot;&gt;1.05.24 - 10/07/2017: First public release: download, graph and data table of TakLcd loggers&lt;br /&gt;1.05.27 - 10/21/2017: Text and CSV export; separator and decimal mark in the preferences&lt;br /&gt;1.05.30 - 11/04/2017: PDF data report with summary, graph and statistics&lt;br /&gt;1.05.33 - 11/18/2017: TakLcdMu loggers: humidity curve and alarms&lt;br /&gt;1.05.36 - 12/02/2017: Device list with several loggers at once&lt;br /&gt;1.06.01 - 12/16/2017: Mean kinetic temperature in the statistics&lt;br /&gt;1.06.04 - 12/30/2017: Automatic saving of a downloaded logger&lt;br /&gt;1.06.07 - 01/13/2018: Configuration tab: start and stop options&lt;br /&gt;1.06.10 - 01/27/2018: Alarm delays and totals per level&lt;br /&gt;1.06.13 - 02/10/2018: Graph themes and colours in the preferences&lt;br /&gt;1.07.01 - 02/24/2018: Faster download of full-memory loggers&lt;br /&gt;1.07.04 - 03/10/2018: Logger clock set in the chosen time zone&lt;br /&gt;1.07.07 - 03/24/2018: Sub-folders by date, serial, name or description&lt;br /&gt;1.07.10 - 04/07/2018: oTub loggers: two temperature channels&lt;br /&gt;1.07.13 - 04/21/2018: Password protection of loggers and files&lt;br /&gt;1.08.01 - 05/05/2018: Statistics table beside the graph&lt;br /&gt;1.08.04 - 05/19/2018: Zoom statistics and minimum/maximum markers&lt;br /&gt;1.08.07 - 06/02/2018: Logger PDF template written at configuration&lt;br /&gt;1.08.10 - 06/16/2018: Firmware upgrade of TakLcd loggers&lt;br /&gt;1.08.13 - 06/30/2018: Firmware upgrade keeps the logger&apos;s configuration&lt;br /&gt;1.09.01 - 07/14/2018: Reading pages in the PDF report&lt;br /&gt;1.09.04 - 07/28/2018: Bookmarks shown on the graph and in the report&lt;br /&gt;1.09.07 - 08/11/2018: Multi-logger graph synchronised by date and time&lt;br /&gt;1.09.10 - 08/25/2018: Multi-logger graph synchronised from the first record&lt;br /&gt;1.09.13 - 09/08/2018: Update check at start, can be switched off&lt;br /&gt;1.10.01 - 09/22/2018: Chinese and Japanese labels in the PDF report&lt;br /&gt;1.10.04 - 10/06/2018: Danish, German, French and Dutch translations&lt;br /&gt;1.10.07 - 10/20/2018: Italian, Polish, Portuguese and Spanish translations&lt;br /&gt;1.10.10 - 11/03/2018: Vietnamese translation&lt;br /&gt;1.11.01 - 11/17/2018: TakMu loggers: temperature and humidity&lt;br /&gt;1.11.04 - 12/01/2018: LCD menu options of TakLcdMu loggers&lt;br /&gt;1.11.07 - 12/15/2018: Template buttons for repeated configurations&lt;br /&gt;1.11.10 - 12/29/2018: Template administration behind its own password&lt;br /&gt;1.12.01 - 01/12/2019: Calibration coefficients downloaded for oTub loggers&lt;br /&gt;1.12.04 - 01/27/2019: Calibration certificate link in the PDF report&lt;br /&gt;1.12.07 - 02/10/2019: Reassessment of alarms over a chosen window&lt;br /&gt;1.12.10 - 02/24/2019: Text added to the graph of a saved file&lt;br /&gt;1.13.01 - 03/10/2019: JPG image of the graph saved with the other files&lt;br /&gt;1.13.04 - 03/24/2019: Copy of the graph to the clipboard&lt;br /&gt;1.13.07 - 04/07/2019: Start button delay for TakLcdMu loggers&lt;br /&gt;1.13.10 - 04/21/2019: Trip counters on the configuration tab&lt;br /&gt;1.14.01 - 05/05/2019: Battery level shown for connected loggers&lt;br /&gt;1.14.04 - 05/19/2019: Legend can be moved on the graph&lt;br /&gt;1.14.07 - 06/02/2019: Statement of accuracy for production&lt;br /&gt;1.14.10 - 06/16/2019: Production log per year&lt;br /&gt;1.15.01 - 06/30/2019: User administration with access levels&lt;br /&gt;1.15.04 - 07/14/2019: Daily audit trail of user actions&lt;br /&gt;1.15.07 - 07/28/2019: Automatic logout after a set time&lt;br /&gt;1.15.10 - 08/11/2019: Backup and restore of user files&lt;br /&gt;1.16.01 - 08/25/2019: Password rules and forced password change&lt;br /&gt;1.16.04 - 09/08/2019: Faster drawing of long recordings&lt;br /&gt;1.16.07 - 09/22/2019: Data table colours for alarm values&lt;br /&gt;1.16.10 - 10/06/2019: Fahrenheit throughout graph, tables and reports&lt;br /&gt;1.17.01 - 10/20/2019: Half-hour and quarter-hour time zones&lt;br /&gt;1.17.04 - 11/03/2019: PDF opened after saving when asked&lt;br /&gt;1.17.07 - 11/17/2019: Improved detection of logger volumes&lt;br /&gt;1.17.10 - 12/01/2019: Calibration date update from the certificate server&lt;br /&gt;1.18.01 - 12/15/2019: Heat-treatment protocol report&lt;br /&gt;1.18.04 - 12/29/2019: Quality report for production batches&lt;br /&gt;1.18.07 - 01/12/2020: Firmware files in Intel HEX or image form&lt;br /&gt;1.18.10 - 01/26/2020: Firmware upgrade of TakLcdMu and TakMu loggers&lt;br /&gt;1.19.01 - 02/09/2020: Firmware upgrade of oTub loggers&lt;br /&gt;1.19.04 - 02/23/2020: Logger PDF with humidity graph&lt;br /&gt;1.19.07 - 03/08/2020: Alarm bands drawn filled on the graph&lt;br /&gt;1.19.10 - 03/22/2020: Report graph ranges taken from the graph&lt;br /&gt;1.20.01 - 04/05/2020: Humidity report graph range&lt;br /&gt;1.20.04 - 04/19/2020: Corrections to the CSV export of several loggers&lt;br /&gt;1.20.07 - 05/03/2020: Corrections to the reassessment of humidity alarms&lt;br /&gt;1.20.10 - 05/18/2020: Maintenance release: stability and translation fixes&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;.SF NS Text&apos;; font-size:13pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Monaco&apos;; font-size:12pt;&quot;&gt;1.05.24 - 10/07/2017: Première version publique : téléchargement, graphique et tableau de données des enregistreurs TakLcd&lt;br /&gt;1.05.27 - 10/21/2017: Export texte et CSV ; séparateur et marque décimale dans les préférences&lt;br /&gt;1.05.30 - 11/04/2017: Rapport PDF des données avec résumé, graphique et statistiques&lt;br /&gt;1.05.33 - 11/18/2017: Enregistreurs TakLcdMu : courbe d&apos;humidité et alarmes&lt;br /&gt;1.05.36 - 12/02/2017: Liste des appareils avec plusieurs enregistreurs à la fois&lt;br /&gt;1.06.01 - 12/16/2017: Température cinétique moyenne dans les statistiques&lt;br /&gt;1.06.04 - 12/30/2017: Enregistrement automatique d&apos;un enregistreur téléchargé&lt;br /&gt;1.06.07 - 01/13/2018: Onglet de configuration : options de démarrage et d&apos;arrêt&lt;br /&gt;1.06.10 - 01/27/2018: Délais d&apos;alarme et totaux par niveau&lt;br /&gt;1.06.13 - 02/10/2018: Thèmes et couleurs du graphique dans les préférences&lt;br /&gt;1.07.01 - 02/24/2018: Téléchargement plus rapide des enregistreurs à mémoire pleine&lt;br /&gt;1.07.04 - 03/10/2018: Horloge de l&apos;enregistreur réglée dans le fuseau horaire choisi&lt;br /&gt;1.07.07 - 03/24/2018: Sous-dossiers par date, numéro de série, nom ou description&lt;br /&gt;1.07.10 - 04/07/2018: Enregistreurs oTub : deux voies de température&lt;br /&gt;1.07.13 - 04/21/2018: Protection par mot de passe des enregistreurs et des fichiers&lt;br /&gt;1.08.01 - 05/05/2018: Tableau des statistiques à côté du graphique&lt;br /&gt;1.08.04 - 05/19/2018: Statistiques du zoom et repères minimum/maximum&lt;br /&gt;1.08.07 - 06/02/2018: Modèle PDF de l&apos;enregistreur écrit à la configuration&lt;br /&gt;1.08.10 - 06/16/2018: Mise à jour du micrologiciel des enregistreurs TakLcd&lt;br /&gt;1.08.13 - 06/30/2018: La mise à jour du micrologiciel conserve la configuration de l&apos;enregistreur&lt;br /&gt;1.09.01 - 07/14/2018: Pages de relevés dans le rapport PDF&lt;br /&gt;1.09.04 - 07/28/2018: Signets affichés sur le graphique et dans le rapport&lt;br /&gt;1.09.07 - 08/11/2018: Graphique multi-enregistreurs synchronisé par date et heure&lt;br /&gt;1.09.10 - 08/25/2018: Graphique multi-enregistreurs synchronisé depuis le premier relevé&lt;br /&gt;1.09.13 - 09/08/2018: Recherche de mise à jour au démarrage, désactivable&lt;br /&gt;1.10.01 - 09/22/2018: Libellés chinois et japonais dans le rapport PDF&lt;br /&gt;1.10.04 - 10/06/2018: Traductions danoise, allemande, française et néerlandaise&lt;br /&gt;1.10.07 - 10/20/2018: Traductions italienne, polonaise, portugaise et espagnole&lt;br /&gt;1.10.10 - 11/03/2018: Traduction vietnamienne&lt;br /&gt;1.11.01 - 11/17/2018: Enregistreurs TakMu : température et humidité&lt;br /&gt;1.11.04 - 12/01/2018: Options du menu LCD des enregistreurs TakLcdMu&lt;br /&gt;1.11.07 - 12/15/2018: Boutons de modèle pour les configurations répétées&lt;br /&gt;1.11.10 - 12/29/2018: Administration des modèles protégée par son propre mot de passe&lt;br /&gt;1.12.01 - 01/12/2019: Coefficients d&apos;étalonnage téléchargés pour les enregistreurs oTub&lt;br /&gt;1.12.04 - 01/27/2019: Lien vers le certificat d&apos;étalonnage dans le rapport PDF&lt;br /&gt;1.12.07 - 02/10/2019: Réévaluation des alarmes sur une période choisie&lt;br /&gt;1.12.10 - 02/24/2019: Texte ajouté au graphique d&apos;un fichier enregistré&lt;br /&gt;1.13.01 - 03/10/2019: Image JPG du graphique enregistrée avec les autres fichiers&lt;br /&gt;1.13.04 - 03/24/2019: Copie du graphique dans le presse-papiers&lt;br /&gt;1.13.07 - 04/07/2019: Délai du bouton de démarrage des enregistreurs TakLcdMu&lt;br /&gt;1.13.10 - 04/21/2019: Compteurs de trajets dans l&apos;onglet de configuration&lt;br /&gt;1.14.01 - 05/05/2019: Niveau de batterie affiché pour les enregistreurs connectés&lt;br /&gt;1.14.04 - 05/19/2019: La légende peut être déplacée sur le graphique&lt;br /&gt;1.14.07 - 06/02/2019: Déclaration de précision pour la production&lt;br /&gt;1.14.10 - 06/16/2019: Journal de production par année&lt;br /&gt;1.15.01 - 06/30/2019: Administration des utilisateurs avec niveaux d&apos;accès&lt;br /&gt;1.15.04 - 07/14/2019: Piste d&apos;audit quotidienne des actions des utilisateurs&lt;br /&gt;1.15.07 - 07/28/2019: Déconnexion automatique après un délai défini&lt;br /&gt;1.15.10 - 08/11/2019: Sauvegarde et restauration des fichiers des utilisateurs&lt;br /&gt;1.16.01 - 08/25/2019: Règles de mot de passe et changement de mot de passe imposé&lt;br /&gt;1.16.04 - 09/08/2019: Affichage plus rapide des longs enregistrements&lt;br /&gt;1.16.07 - 09/22/2019: Couleurs du tableau de données pour les valeurs en alarme&lt;br /&gt;1.16.10 - 10/06/2019: Fahrenheit dans tout le graphique, les tableaux et les rapports&lt;br /&gt;1.17.01 - 10/20/2019: Fuseaux horaires à la demi-heure et au quart d&apos;heure&lt;br /&gt;1.17.04 - 11/03/2019: PDF ouvert après l&apos;enregistrement sur demande&lt;br /&gt;1.17.07 - 11/17/2019: Meilleure détection des volumes des enregistreurs&lt;br /&gt;1.17.10 - 12/01/2019: Mise à jour de la date d&apos;étalonnage depuis le serveur des certificats&lt;br /&gt;1.18.01 - 12/15/2019: Rapport du protocole de traitement thermique&lt;br /&gt;1.18.04 - 12/29/2019: Rapport qualité pour les lots de production&lt;br /&gt;1.18.07 - 01/12/2020: Fichiers de micrologiciel au format Intel HEX ou image&lt;br /&gt;1.18.10 - 01/26/2020: Mise à jour du micrologiciel des enregistreurs TakLcdMu et TakMu&lt;br /&gt;1.19.01 - 02/09/2020: Mise à jour du micrologiciel des enregistreurs oTub&lt;br /&gt;1.19.04 - 02/23/2020: PDF de l&apos;enregistreur avec graphique d&apos;humidité&lt;br /&gt;1.19.07 - 03/08/2020: Bandes d&apos;alarme remplies sur le graphique&lt;br /&gt;1.19.10 - 03/22/2020: Plages du graphique du rapport reprises du graphique&lt;br /&gt;1.20.01 - 04/05/2020: Plage du graphique d&apos;humidité du rapport&lt;br /&gt;1.20.04 - 04/19/2020: Corrections de l&apos;export CSV de plusieurs enregistreurs&lt;br /&gt;1.20.07 - 05/03/2020: Corrections de la réévaluation des alarmes d&apos;humidité&lt;br /&gt;1.20.10 - 05/18/2020: Version de maintenance : corrections de stabilité et de traduction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nom de la société</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nom de l&apos;application</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Made for the people who keep goods cold, by the Talverin team.</source>
        <translation>Conçu par l&apos;équipe Talverin pour ceux qui gardent les marchandises au froid.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server&apos;s reply was larger than %1 KB and was dropped.</source>
        <translation>La réponse du serveur dépassait %1 Ko et a été abandonnée.</translation>
    </message>
    <message>
        <source>The server&apos;s reply did not arrive in time and was dropped.</source>
        <translation>La réponse du serveur n&apos;est pas arrivée à temps et a été abandonnée.</translation>
    </message>
    <message>
        <source>The server&apos;s reply came in a form that cannot be read and was dropped.</source>
        <translation>La réponse du serveur est arrivée sous une forme illisible et a été abandonnée.</translation>
    </message>
    <message>
        <source>The server&apos;s reply broke off before its end and was dropped.</source>
        <translation>La réponse du serveur s&apos;est interrompue avant sa fin et a été abandonnée.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was no HTTP reply and was dropped.</source>
        <translation>La réponse du serveur n&apos;était pas une réponse HTTP et a été abandonnée.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>The settings store could not be read and the default preferences apply; its damaged file is %1.</source>
        <translation>Les paramètres n&apos;ont pas pu être lus et les préférences par défaut s&apos;appliquent ; le fichier endommagé est %1.</translation>
    </message>
    <message>
        <source>Unreadable values were dropped from the settings store: %1.</source>
        <translation>Des valeurs illisibles ont été retirées des paramètres : %1.</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside: the default preferences apply, and changes to them are not kept while it stays there.</source>
        <translation>Le fichier de paramètres %1 n&apos;a pu être ni lu ni mis de côté : les préférences par défaut s&apos;appliquent, et leurs modifications ne sont pas conservées tant qu&apos;il reste là.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Type d&apos;enregistreur :</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Version actuelle du micrologiciel :</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nouveau fichier de micrologiciel :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nouvelle version du micrologiciel :</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Mise à jour du micrologiciel... %1 %2</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 (*.hex *.vxf)</source>
        <translation>%1 (*.hex *.vxf)</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Attente du redémarrage de l&apos;enregistreur...</translation>
    </message>
    <message>
        <source>The logger did not answer within %1 s.</source>
        <translation>L&apos;enregistreur n&apos;a pas répondu dans un délai de %1 s.</translation>
    </message>
    <message>
        <source>Its configuration is kept in %1.</source>
        <translation>Sa configuration est conservée dans %1.</translation>
    </message>
    <message>
        <source>No logger is connected.</source>
        <translation>Aucun enregistreur n&apos;est connecté.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a firmware image for this logger.</source>
        <translation>Le fichier de micrologiciel %1 n&apos;est pas une image de micrologiciel pour cet enregistreur.</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be written.</source>
        <translation>La sauvegarde de configuration %1 ne peut pas être écrite.</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Redémarrage de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Préparation de la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>The upgrade request cannot be written to the logger.</source>
        <translation>La demande de mise à jour ne peut pas être écrite dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Le fichier de micrologiciel %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a valid Intel HEX file.</source>
        <translation>Le fichier de micrologiciel %1 n&apos;est pas un fichier Intel HEX valide.</translation>
    </message>
    <message>
        <source>The firmware file %1 is damaged: its checksum does not match.</source>
        <translation>Le fichier de micrologiciel %1 est endommagé : sa somme de contrôle ne correspond pas.</translation>
    </message>
    <message>
        <source>The firmware file %1 has the wrong size for a firmware image.</source>
        <translation>Le fichier de micrologiciel %1 n&apos;a pas la bonne taille pour une image de micrologiciel.</translation>
    </message>
    <message>
        <source>The firmware file %1 is for another logger model.</source>
        <translation>Le fichier de micrologiciel %1 est destiné à un autre modèle d&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The firmware file %1 holds no firmware version for this logger model.</source>
        <translation>Le fichier de micrologiciel %1 ne contient aucune version de micrologiciel pour ce modèle d&apos;enregistreur.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Transfert du micrologiciel...</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger.</source>
        <translation>Le micrologiciel ne peut pas être écrit dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Reconfiguration de l&apos;enregistreur...</translation>
    </message>
    <message>
        <source>The configuration backup %1 cannot be read; it is kept.</source>
        <translation>La sauvegarde de configuration %1 ne peut pas être lue ; elle est conservée.</translation>
    </message>
    <message>
        <source>The configuration cannot be written back to the logger. It is kept in %1.</source>
        <translation>La configuration ne peut pas être réécrite dans l&apos;enregistreur. Elle est conservée dans %1.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Mise à jour terminée...</translation>
    </message>
    <message>
        <source>The firmware file %1 is neither an Intel HEX file (.hex) nor a firmware image (.vxf).</source>
        <translation>Le fichier de micrologiciel %1 n&apos;est ni un fichier Intel HEX (.hex) ni une image de micrologiciel (.vxf).</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Le fichier de micrologiciel %1 est vide.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: this dialog upgrades no other logger. Open it again for the logger to upgrade.</source>
        <translation>%1 a été déconnecté ou fermé : cette boîte de dialogue ne met à jour aucun autre enregistreur. Rouvrez-la pour l&apos;enregistreur à mettre à jour.</translation>
    </message>
    <message>
        <source>%1 on %2 is another unit with the same serial number: nothing is written to it.</source>
        <translation>%1 sur %2 est une autre unité avec le même numéro de série : rien n&apos;y est écrit.</translation>
    </message>
    <message>
        <source>The logger read from %1 is not %2 back from its restart: nothing was written to it. The configuration of %2 is kept in %3.</source>
        <translation>L&apos;enregistreur lu sur %1 n&apos;est pas %2 revenu de son redémarrage : rien n&apos;y a été écrit. La configuration de %2 est conservée dans %3.</translation>
    </message>
    <message>
        <source>The upgrade request could not be taken back from %1.</source>
        <translation>La demande de mise à jour n&apos;a pas pu être retirée de %1.</translation>
    </message>
    <message>
        <source>The upgrade request was taken back from %1.</source>
        <translation>La demande de mise à jour a été retirée de %1.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: every name for it in %1 is taken.</source>
        <translation>La sauvegarde de la configuration ne peut pas être écrite : tous les noms possibles dans %1 sont pris.</translation>
    </message>
    <message>
        <source>The configuration backup %1 was changed or removed during the upgrade: the configuration written back is the one backed up, and the file was left as it is.</source>
        <translation>La sauvegarde de la configuration %1 a été modifiée ou supprimée pendant la mise à niveau : la configuration réécrite est celle sauvegardée, et le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The data file of %1 cannot be read: nothing was written to it.</source>
        <translation>Le fichier de données de %1 ne peut pas être lu : rien n&apos;y a été écrit.</translation>
    </message>
    <message>
        <source>%1 was disconnected before its configuration was written back. The configuration is kept in %2.</source>
        <translation>%1 a été déconnecté avant la réécriture de sa configuration. La configuration est conservée dans %2.</translation>
    </message>
    <message>
        <source>The configuration backup cannot be written: %1</source>
        <translation>La sauvegarde de configuration ne peut pas être écrite : %1</translation>
    </message>
    <message>
        <source>The upgrade of %1 did not start: %2.</source>
        <translation>La mise à jour de %1 n&apos;a pas démarré : %2.</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Nb de mesures</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Date / Heure</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Démarrage / Arrêt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Options LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Afficher les alarmes</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alterner temp./hum.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Hum. en grand / Temp. en petit</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Automatic save failed: </source>
        <translation>Échec de la sauvegarde automatique : </translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Description du certificat d&apos;étalonnage mise à jour :</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Dates du certificat d&apos;étalonnage mises à jour :</translation>
    </message>
    <message>
        <source>An interrupted write had left the files of the logger volume %1 incomplete: they were made whole again.</source>
        <translation>Une écriture interrompue avait laissé incomplets les fichiers du volume de l&apos;enregistreur %1 : ils ont été complétés à nouveau.</translation>
    </message>
    <message>
        <source>The recording is empty and was not saved: %1 exists already.</source>
        <translation>L&apos;enregistrement est vide et n&apos;a pas été sauvegardé : %1 existe déjà.</translation>
    </message>
    <message>
        <source>The saved files %1 were kept; this download was saved as %2.</source>
        <translation>Les fichiers sauvegardés %1 ont été conservés ; ce téléchargement a été sauvegardé sous %2.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 came after its request was given up and was dropped.</source>
        <translation>La réponse du serveur %1 est arrivée après l&apos;abandon de sa requête et a été écartée.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 came after its request was given up and was dropped.</source>
        <translation>La réponse du serveur %1 pour l&apos;enregistreur %2 est arrivée après l&apos;abandon de sa requête et a été écartée.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be read.</source>
        <translation>Le fichier d&apos;étalonnage de %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The calibration file for %1 names no valid sensor id.</source>
        <translation>Le fichier d&apos;étalonnage de %1 ne désigne aucun identifiant de capteur valide.</translation>
    </message>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>ERREUR d&apos;étalonnage de %1 : %2 points, un enregistreur en accepte au plus %3.</translation>
    </message>
    <message>
        <source>The calibration dates of %1 from the server cannot be read.</source>
        <translation>Les dates d&apos;étalonnage de %1 reçues du serveur ne peuvent pas être lues.</translation>
    </message>
    <message>
        <source>Reply %1: %2</source>
        <translation>Réponse %1 : %2</translation>
    </message>
    <message>
        <source>Logger %1, reply %2: %3</source>
        <translation>Enregistreur %1, réponse %2 : %3</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for %2 is no calibration file (plain text starting with [Settings]) and was dropped.</source>
        <translation>La réponse du serveur %1 pour %2 n&apos;est pas un fichier d&apos;étalonnage (texte brut commençant par [Settings]) et a été écartée.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: it was asked for before that logger was read afresh, and the unit read since gets nothing of it.</source>
        <translation>La réponse du serveur %1 pour l&apos;enregistreur %2 a été écartée : elle avait été demandée avant que cet enregistreur ne soit relu, et l&apos;unité lue depuis n&apos;en reçoit rien.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was disconnected or closed.</source>
        <translation>La réponse du serveur %1 pour l&apos;enregistreur %2 a été écartée : cet enregistreur a été déconnecté ou fermé.</translation>
    </message>
    <message>
        <source>The file %1 held no key proving this program&apos;s interrupted writes its own; it was moved aside as %2, and a new key is kept in its place.</source>
        <translation>Le fichier %1 ne contenait aucune clé prouvant que les écritures interrompues sont celles du programme ; il a été mis de côté sous %2, et une nouvelle clé est conservée à sa place.</translation>
    </message>
    <message>
        <source>The key proving this program&apos;s interrupted writes its own cannot be kept in %1. It is held until the program ends: a write cut short from now on is not proven this program&apos;s own after a restart.</source>
        <translation>La clé prouvant que les écritures interrompues sont celles du programme ne peut pas être conservée dans %1. Elle est gardée jusqu&apos;à la fin du programme : une écriture interrompue à partir de maintenant ne pourra pas être prouvée comme la sienne après un redémarrage.</translation>
    </message>
    <message>
        <source>The logger on %1 was not read: its data file %2 cannot be read.</source>
        <translation>L&apos;enregistreur sur %1 n&apos;a pas été lu : son fichier de données %2 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The settings store does not say whether user administration is on: it was damaged or missing. As the user folder holds users, user administration stays on and the login comes first. This was written to the audit trail.</source>
        <translation>Le stockage des paramètres n&apos;indique pas si la gestion des utilisateurs est activée : il était endommagé ou absent. Comme le dossier des utilisateurs contient des utilisateurs, la gestion des utilisateurs reste activée et la connexion vient en premier. Ceci a été inscrit dans la piste d&apos;audit.</translation>
    </message>
    <message>
        <source>The time zone the computer names (TZ=%1) is not one known here: the loggers&apos; clocks are set in the time zone %2.</source>
        <translation>Le fuseau horaire indiqué par l&apos;ordinateur (TZ=%1) n&apos;est pas connu ici : les horloges des enregistreurs sont réglées sur le fuseau horaire %2.</translation>
    </message>
    <message>
        <source>The computer names no time zone known here: the loggers&apos; clocks are set in the time zone %1.</source>
        <translation>L&apos;ordinateur n&apos;indique aucun fuseau horaire connu ici : les horloges des enregistreurs sont réglées sur le fuseau horaire %1.</translation>
    </message>
    <message>
        <source>Choose the lab&apos;s zone in File &gt; Preferences..., General tab, &quot;Time Zone:&quot;.</source>
        <translation>Choisissez le fuseau horaire du laboratoire dans Fichier &gt; Préférences..., onglet Général, « Fuseau horaire : ».</translation>
    </message>
    <message>
        <source>The logger on %1 waits until %2 on %3 is disconnected: one logger of a family is read at a time.</source>
        <translation>L&apos;enregistreur sur %1 attend que %2 sur %3 soit déconnecté : un seul enregistreur d&apos;une même famille est lu à la fois.</translation>
    </message>
    <message>
        <source>The download was saved as %1.</source>
        <translation>Le téléchargement a été sauvegardé sous %1.</translation>
    </message>
    <message>
        <source>The update check failed: the server&apos;s version text %1 names no version.</source>
        <translation>La vérification des mises à jour a échoué : le texte de version %1 du serveur n&apos;indique aucune version.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be updated: %2.</source>
        <translation>Le certificat d&apos;étalonnage de %1 n&apos;a pas pu être mis à jour : %2.</translation>
    </message>
    <message>
        <source>The update check at the server %1 failed: %2.</source>
        <translation>La vérification des mises à jour auprès du serveur %1 a échoué : %2.</translation>
    </message>
    <message>
        <source>The calibration coefficients for %1 could not be downloaded: %2.</source>
        <translation>Les coefficients d&apos;étalonnage de %1 n&apos;ont pas pu être téléchargés : %2.</translation>
    </message>
    <message>
        <source>The calibration certificate of %1 could not be downloaded: %2.</source>
        <translation>Le certificat d&apos;étalonnage de %1 n&apos;a pas pu être téléchargé : %2.</translation>
    </message>
    <message>
        <source>The calibration file for %1 could not be downloaded: %2.</source>
        <translation>Le fichier d&apos;étalonnage de %1 n&apos;a pas pu être téléchargé : %2.</translation>
    </message>
    <message>
        <source>Calibration file not found on the server: %1 (%2).</source>
        <translation>Fichier d&apos;étalonnage introuvable sur le serveur : %1 (%2).</translation>
    </message>
    <message>
        <source>%1 lies on the logger volume %2: a logger&apos;s files are its own, and no file is saved or exported onto its volume.</source>
        <translation>%1 se trouve sur le volume de l&apos;enregistreur %2 : les fichiers d&apos;un enregistreur lui appartiennent, et aucun fichier n&apos;est enregistré ni exporté sur son volume.</translation>
    </message>
    <message>
        <source>The server&apos;s reply %1 for logger %2 was dropped: that logger was renamed %3 since it was asked for, and gets nothing of it.</source>
        <translation>La réponse du serveur %1 pour l&apos;enregistreur %2 a été écartée : cet enregistreur a été renommé %3 depuis la demande et n&apos;en reçoit rien.</translation>
    </message>
    <message>
        <source>%1 This download was saved beside it as %2.</source>
        <translation>%1 Ce téléchargement a été sauvegardé à côté sous %2.</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Pas de mot de passe</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Définir un mot de passe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Saisir le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Longueur maximale du mot de passe : 16 caractères</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Cet enregistreur / fichier est protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Logger %1 (%2)</source>
        <translation>Enregistreur %1 (%2)</translation>
    </message>
    <message>
        <source>This password is not the right one.</source>
        <translation>Ce mot de passe n&apos;est pas le bon.</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Total Records:</source>
        <translation>Nombre total de mesures :</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie :</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numéro de trajet :</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Trajets restants :</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humidité maximale :</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Température maximale :</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humidité minimale :</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Température minimale :</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humidité moyenne :</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Température moyenne :</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinétique moyenne :</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Repères actifs :</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durée du trajet :</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Temps dans les limites :</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Démarré le :</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrêté le :</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Démarré par :</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrêté par :</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Résumé / Statistiques</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fichier créé le :</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N° de série du capteur :</translation>
    </message>
    <message>
        <source>EL</source>
        <translation>EL</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>EH</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Heure/Date (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Mesures</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Humidité %R.H.</translation>
    </message>
    <message>
        <source>The logger PDF could not be drawn.</source>
        <translation>Le PDF de l&apos;enregistreur n&apos;a pas pu être généré.</translation>
    </message>
    <message>
        <source>The logger PDF could not be written to %1.</source>
        <translation>Le PDF de l&apos;enregistreur n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (temps au-dessus / au-dessous des seuils d&apos;alarme)</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>État des alarmes / Statistiques</translation>
    </message>
    <message>
        <source>No logger PDF for this logger.</source>
        <translation>Aucun PDF d&apos;enregistreur pour cet enregistreur.</translation>
    </message>
    <message>
        <source>Vorix Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocole de traitement thermique antiviral Vorix    Fichier créé :</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Rapport qualité                 Fichier créé le :</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>heure d&apos;été</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En attente de démarrage</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>En enregistrement</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Démarrage programmé</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Mémoire pleine</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Nb max. de mesures atteint</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Arrêt programmé</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Paramètre non défini</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Type d&apos;appareil :</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Version du micrologiciel :</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unité de temp. :</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Plage de temp. :</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Plage d&apos;hum. :</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalle d&apos;échantillonnage :</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Délai de démarrage :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de démarrage :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Version du logiciel :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Hum.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consécutif</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Hors limites</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Prochain étalonnage :</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Fichier créé par :</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Ce TakLcd, d&apos;une précision de +/-0.3°C de -40°C à +80°C (+/-0.6°F de -40°F à +176°F) et d&apos;une résolution de 0.01°C (°F), a été étalonné dans l&apos;enceinte d&apos;étalonnage de Vorix.</translation>
    </message>
    <message>
        <source>This TakLcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Ce TakLcd a une précision de +/-0.3°C de -40°C à +80°C (+/-0.6°F de -40°F à +176°F) et une résolution de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This TakMu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vorix.</source>
        <translation>Ce TakMu, d&apos;une précision de +/-0.3°C de -40°C à +80°C (+/-0.6°F de -40°F à +176°F) et d&apos;une résolution de 0.01°C (°F), a été étalonné dans l&apos;enceinte d&apos;étalonnage de Vorix.</translation>
    </message>
    <message>
        <source>This TakMu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Ce TakMu a une précision de +/-0.3°C de -40°C à +80°C (+/-0.6°F de -40°F à +176°F) et une résolution de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Caractéristiques et configuration</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Résumé / Statistiques         Fichier créé le :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>L&apos;équipement de référence utilisé est traçable au National Institute of Standards and Technology. Appareil :</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Temp. int. multi-usage</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Temp/Hum multi-usage</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Temp. ext. multi-usage</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Temp. int. usage unique</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Temp/Hum int. multi-usage</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Enregistreur intelligent multi-usage</translation>
    </message>
    <message>
        <source>This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an resolution of 0.01°C (°F) has been calibrated for temperature in Talverin Recorders Calibration Chamber.</source>
        <translation>Ce uJar, d&apos;une précision de +/-0.5°C de -40°C à -10°C et de +/-0.3°C de -10°C à 80°C (+/-0.9°F de -40°F à 14°F, +/-0.6°F de 14°F à 176°F) et d&apos;une résolution de 0.01°C (°F), a été étalonné en température dans l&apos;enceinte d&apos;étalonnage de Talverin Recorders.</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) has been tested in the environmental chamber of Vorix.</source>
        <translation>Ce TakLcd, d&apos;une précision de +/-0.3°C de -40°C à +80°C (+/-0.6°F de -40°F à +176°F) et d&apos;une résolution de 0.01°C (°F), a été testé dans l&apos;enceinte climatique de Vorix.</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Écoulé</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configuré par :</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configuré le :</translation>
    </message>
    <message>
        <source>This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).</source>
        <translation>Ce TakLcd, d&apos;une précision de +/-0.3°C de -40°C à +80°C (+/-0.6°F de -40°F à +176°F) et d&apos;une résolution de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1: no font of this computer prints these letters; the PDF shows &quot;%2&quot; for each.</source>
        <translation>%1 : aucune police de cet ordinateur n&apos;imprime ces lettres ; le PDF affiche « %2 » pour chacune.</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Production stopped: the user has no right to configure loggers.</source>
        <translation>Production arrêtée : l&apos;utilisateur n&apos;a pas le droit de configurer les enregistreurs.</translation>
    </message>
    <message>
        <source>Production stopped: the user logged out.</source>
        <translation>Production arrêtée : l&apos;utilisateur s&apos;est déconnecté.</translation>
    </message>
    <message>
        <source>Production stopped: the user was logged out automatically.</source>
        <translation>Production arrêtée : l&apos;utilisateur a été déconnecté automatiquement.</translation>
    </message>
    <message>
        <source>Production log: ERROR, %1 was not configured. %2</source>
        <translation>Journal de production : ERREUR, %1 n&apos;a pas été configuré. %2</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Attente du numéro de série du code-barres #</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>Arrêt de %1...</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Enregistrer le VXL</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Enregistrer le %1</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Enregistrer le PDF de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer le PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Enregistrer le JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Lecture du capteur</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Cet enregistreur n&apos;est pas configuré !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERREUR de température = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERREUR d&apos;humidité = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Date et heure de l&apos;enregistreur=%1
incorrectes : %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Vérification de la version</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1 Logger=%2</source>
        <translation>Type d&apos;enregistreur incorrect. Modèle=%1 Enregistreur=%2</translation>
    </message>
    <message>
        <source>Load Template: %1</source>
        <translation>Chargement du modèle : %1</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Récupération des réglages d&apos;étalonnage sur le serveur</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERREUR : fichier d&apos;étalonnage introuvable...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Récupération des dates d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configuration de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Reset the Logger</source>
        <translation>Réinitialisation de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Reset Logger...</source>
        <translation>Réinitialisation de l&apos;enregistreur en cours...</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Attente du redémarrage de l&apos;enregistreur...</translation>
    </message>
    <message>
        <source>Start Double Check...</source>
        <translation>Début de la double vérification...</translation>
    </message>
    <message>
        <source>Double Check (PDF) ERROR</source>
        <translation>ERREUR de double vérification (PDF)</translation>
    </message>
    <message>
        <source>Double Check (VXL) ERROR</source>
        <translation>ERREUR de double vérification (VXL)</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Extinction de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>ERREUR...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Terminé...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Version du firmware : ERREUR </translation>
    </message>
    <message>
        <source> OFF </source>
        <translation> ÉTEINT </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Double vérification : OK</translation>
    </message>
    <message>
        <source> Serial Number ERROR: no serial number is left for this month.</source>
        <translation> ERREUR de numéro de série : plus aucun numéro de série disponible pour ce mois.</translation>
    </message>
    <message>
        <source>ERROR... </source>
        <translation>ERREUR... </translation>
    </message>
    <message>
        <source>The production folder %1 does not exist.</source>
        <translation>Le dossier de production %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The production folder %1 is not a folder.</source>
        <translation>Le dossier de production %1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The production log %1 cannot be written.</source>
        <translation>Le journal de production %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>No logger will be configured: %1</source>
        <translation>Aucun enregistreur ne sera configuré : %1</translation>
    </message>
    <message>
        <source>Production stopped</source>
        <translation>Production arrêtée</translation>
    </message>
    <message>
        <source>Logger removed at %1</source>
        <translation>Enregistreur retiré à l&apos;étape %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Au repos</translation>
    </message>
    <message>
        <source>Wait for Barcode Serial</source>
        <translation>Attente du numéro de série du code-barres</translation>
    </message>
    <message>
        <source>Logger Serial</source>
        <translation>Numéro de série de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Arrêt de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Enregistrer le TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Enregistrer le CSV</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Vérification de l&apos;heure</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>Renommer le VXL</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Chargement du modèle</translation>
    </message>
    <message>
        <source>Get Calibration</source>
        <translation>Récupération de l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Reset Logger</source>
        <translation>Réinitialisation de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Double vérification</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Vérification de l&apos;historique</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Production log: ERROR, the row of %1 was not written.</source>
        <translation>Journal de production : ERREUR, la ligne de %1 n&apos;a pas été écrite.</translation>
    </message>
    <message>
        <source>No production folder is set (prodPath in the settings).</source>
        <translation>Aucun dossier de production n&apos;est défini (prodPath dans les réglages).</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time cannot be read: its PDF gives no creation time.</source>
        <translation>La date et l&apos;heure de l&apos;enregistreur ne peuvent pas être lues : son PDF n&apos;indique aucune heure de création.</translation>
    </message>
    <message>
        <source>Production of %1 ended: %2</source>
        <translation>Production de %1 terminée : %2</translation>
    </message>
    <message>
        <source>Production stopped: the Template tab was left.</source>
        <translation>Production arrêtée : l&apos;onglet « Modèle » a été quitté.</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>délai dépassé</translation>
    </message>
    <message>
        <source>the logger&apos;s PDF gives no creation time</source>
        <translation>le PDF de l&apos;enregistreur n&apos;indique aucune heure de création</translation>
    </message>
    <message>
        <source>no serial number</source>
        <translation>aucun numéro de série</translation>
    </message>
    <message>
        <source>not set into the logger</source>
        <translation>non appliqué à l&apos;enregistreur</translation>
    </message>
    <message>
        <source>not run for the device name %1</source>
        <translation>non effectuée pour le nom d&apos;appareil %1</translation>
    </message>
    <message>
        <source>not found: %1</source>
        <translation>introuvable : %1</translation>
    </message>
    <message>
        <source>the logger was renamed %1 since it was asked for; its reply is dropped</source>
        <translation>l&apos;enregistreur a été renommé %1 depuis la demande ; sa réponse est écartée</translation>
    </message>
    <message>
        <source>request given up</source>
        <translation>demande abandonnée</translation>
    </message>
    <message>
        <source>no restart in time</source>
        <translation>pas de redémarrage à temps</translation>
    </message>
    <message>
        <source>window refresh time-out</source>
        <translation>délai dépassé pour l&apos;actualisation de la fenêtre</translation>
    </message>
    <message>
        <source>%1: ERROR</source>
        <translation>%1 : ERREUR</translation>
    </message>
    <message>
        <source>%1 (formerly %2)</source>
        <translation>%1 (anciennement %2)</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Paramètres par défaut</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Dossier principal</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Créer un sous-dossier par :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Date (aaaammjj)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Heure de l&apos;Est - Ontario &amp;amp; Québec - la plupart des localités&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Heure actuelle à l&apos;emplacement indiqué :</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unité de température :</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Séparateur CSV Excel :</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Séparateur décimal Excel :</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Énergie d&apos;activation MKT (kJ/mol) :</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Délai du bouton de démarrage (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Désactiver la mise à jour auto.</translation>
    </message>
    <message>
        <source>Template Button Module</source>
        <translation>Module des boutons de modèle</translation>
    </message>
    <message>
        <source>Calibration Update Module</source>
        <translation>Module de mise à jour de l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration Date Update Module</source>
        <translation>Module de mise à jour des dates d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Unlock user maintenance mode</source>
        <translation>Déverrouiller le mode maintenance utilisateur</translation>
    </message>
    <message>
        <source>21CFR part 11</source>
        <translation>21CFR part 11</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>À la détection d&apos;un enregistreur</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Afficher l&apos;onglet</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Ajouter la date et l&apos;heure au nom du fichier.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Enregistrer VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Enregistrer TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Enregistrer CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Ouvrir le PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Enregistrer JPG</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Couleur / Épaisseur / Thèmes</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Courbe n° 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarme très haute</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarme haute</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarme basse</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarme très basse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom ajusté à l&apos;écran</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Afficher le tableau des statistiques</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Afficher les légendes</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Numéro de série (multi-lien)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Style lignes</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Style rempli</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Options des données :</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Ajouter les caractéristiques</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Ajouter les alarmes</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Ajouter les statistiques</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Ajouter les données</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Sans couleurs</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Texte coloré</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Arrière-plan coloré</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Synchro. multi-lien sur la date et l&apos;heure</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Synchro. multi-lien depuis la première mesure</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Couleur / Épaisseur PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Plages X et Y du PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Température interne</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Plage manuelle</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Reprendre la plage du graphique</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X début</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X fin</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y max (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y min (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y max (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y min (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Options PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Ajouter les données dans le PDF généré par cette application</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Ouvrir le PDF après sa création</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Mode données brutes</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T. int.=ajustée / T. ext.=brute</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forcer l&apos;affichage LCD</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adresse du serveur CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Nom d&apos;utilisateur FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Mot de passe FTP CalCert</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lieu :</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Heure actuelle à l&apos;emplacement indiqué : </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>heure d&apos;été</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Température externe</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Veuillez redémarrer l&apos;application.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 - Dossier principal</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 - Dossier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>The graph does not show %1: no range was taken from it.</source>
        <translation>Le graphique n&apos;affiche pas %1 : aucune plage n&apos;en a été reprise.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: its report ranges were left as they were.</source>
        <translation>%1 a été déconnecté ou fermé : ses plages de rapport ont été laissées telles quelles.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Internal T.</source>
        <translation>T. interne</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>T. externe</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>R.H.% interne</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Écoulé</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarme très haute :</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Délai consécutif avant alarme très haute :</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Délai total avant alarme très haute :</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Hors limite très haute :</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarme haute :</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Délai consécutif avant alarme haute :</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Délai total avant alarme haute :</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Hors limite haute :</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarme basse :</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Délai consécutif avant alarme basse :</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Délai total avant alarme basse :</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Hors limite basse :</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarme très basse :</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Délai consécutif avant alarme très basse :</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Délai total avant alarme très basse :</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Hors limite très basse :</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (temps au-dessus / au-dessous des seuils d&apos;alarme)</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Paramètre non défini</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Version du micrologiciel :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numéro de trajet :</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Trajets restants :</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Multiple :</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unité de temp. :</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Unité d&apos;hum. :</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Plage de temp. :</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Plage d&apos;hum. :</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie :</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Nombre total de mesures :</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalle d&apos;échantillonnage :</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Délai de démarrage :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de démarrage :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Durée d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Prochain étalonnage :</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Caractéristiques et configuration</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Température maximale :</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Température minimale :</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Température moyenne :</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Température cinétique moyenne :</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Démarrage programmé</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Mémoire pleine</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Nb max. de mesures atteint</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Arrêt programmé</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En attente de démarrage</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>En enregistrement</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Repères actifs :</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Démarré par :</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrêté par :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durée du trajet :</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Temps dans les limites :</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Démarré le :</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrêté le :</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Téléchargé le :</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N° de série du capteur :</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Compteur :</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Résumé / Statistiques</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>heure d&apos;été</translation>
    </message>
</context>
<context>
    <name>CTakLcd</name>
    <message>
        <source>New file...</source>
        <translation>Nouveau fichier...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fichier créé le :</translation>
    </message>
</context>
<context>
    <name>CTakLcdMu</name>
    <message>
        <source>New file...</source>
        <translation>Nouveau fichier...</translation>
    </message>
</context>
<context>
    <name>CTakMu</name>
    <message>
        <source>New file...</source>
        <translation>Nouveau fichier...</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fichier créé le :</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Modèle n° %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 - Ouvrir un fichier modèle</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Le mot de passe doit comporter au moins 6 caractères, dont au moins 1 chiffre et 1 majuscule.</translation>
    </message>
    <message>
        <source>%1 is too large for a backup of the user folder.</source>
        <translation>%1 est trop volumineux pour une sauvegarde du dossier des utilisateurs.</translation>
    </message>
    <message>
        <source>The manifest (%1) is damaged.</source>
        <translation>Le manifeste (%1) est endommagé.</translation>
    </message>
    <message>
        <source>%1 is not listed in the manifest.</source>
        <translation>%1 ne figure pas dans le manifeste.</translation>
    </message>
    <message>
        <source>%1 differs from the copy the manifest lists: it was changed after the backup.</source>
        <translation>%1 diffère de la copie indiquée dans le manifeste : il a été modifié après la sauvegarde.</translation>
    </message>
    <message>
        <source>%1 is listed in the manifest but missing.</source>
        <translation>%1 figure dans le manifeste mais est absent.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is missing or cannot be read.</source>
        <translation>Le fichier de somme de contrôle (%1) est absent ou illisible.</translation>
    </message>
    <message>
        <source>The files do not add up to the checksum in %1.</source>
        <translation>Les fichiers ne correspondent pas à la somme de contrôle de %1.</translation>
    </message>
    <message>
        <source>The backup holds no user file (%1).</source>
        <translation>La sauvegarde ne contient aucun fichier des utilisateurs (%1).</translation>
    </message>
    <message>
        <source>The backup has no manifest (%1).</source>
        <translation>La sauvegarde n&apos;a pas de manifeste (%1).</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) cannot be read.</source>
        <translation>Le fichier des utilisateurs de cette sauvegarde (%1) ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The files of the backup cannot be written into %1 (is the disk full?). The user folder keeps its earlier files: make room on the disk, then restore again.</source>
        <translation>Les fichiers de la sauvegarde ne peuvent pas être écrits dans %1 (le disque est-il plein ?). Le dossier des utilisateurs garde ses fichiers précédents : libérez de la place sur le disque, puis restaurez de nouveau.</translation>
    </message>
    <message>
        <source>The user file cannot be written: %1
It keeps its earlier content; the last change to the users is not saved.</source>
        <translation>Le fichier des utilisateurs ne peut pas être écrit : %1
Il garde son contenu précédent ; la dernière modification des utilisateurs n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Securing the stored passwords of the users...</source>
        <translation>Sécurisation des mots de passe enregistrés des utilisateurs...</translation>
    </message>
    <message>
        <source>A backup cannot replace it: move it out of the folder, or choose another folder.</source>
        <translation>Une sauvegarde ne peut pas le remplacer : déplacez-le hors du dossier, ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>%1 is marked read-only and is never replaced: make it writable, or move it out of the folder.</source>
        <translation>%1 est en lecture seule et n'est jamais remplacé : rendez-le modifiable, ou déplacez-le hors du dossier.</translation>
    </message>
    <message>
        <source>%1 would stay beside the new backup, and Restore would then refuse the folder: move it out of the folder, or back up into an empty folder.</source>
        <translation>%1 resterait à côté de la nouvelle sauvegarde, et la restauration refuserait alors le dossier : déplacez-le hors du dossier, ou sauvegardez dans un dossier vide.</translation>
    </message>
    <message>
        <source>The checksum file (%1) is damaged.</source>
        <translation>Le fichier de somme de contrôle (%1) est endommagé.</translation>
    </message>
    <message>
        <source>The user file of this backup (%1) holds no administrator who can log in.</source>
        <translation>Le fichier des utilisateurs de cette sauvegarde (%1) ne contient aucun administrateur qui puisse se connecter.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nouveau mot de passe d&apos;administration des utilisateurs.
Saisissez l&apos;ancien mot de passe puis deux fois le nouveau.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Ancien mot de passe :</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>The old password is not right: type it first, then the new one.</source>
        <translation>L&apos;ancien mot de passe n&apos;est pas correct : saisissez-le d&apos;abord, puis le nouveau.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Connexion à l&apos;administration des utilisateurs</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>CalibrationActs</name>
    <message>
        <source>Calibration ERROR for %1: %2 points, a logger holds at most %3.</source>
        <translation>ERREUR d&apos;étalonnage de %1 : %2 points, un enregistreur en accepte au plus %3.</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Écriture de l&apos;étalonnage dans l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the logger during the next configuration.</source>
        <translation>De nouveaux coefficients d&apos;étalonnage ont été téléchargés et seront transférés dans l&apos;enregistreur lors de la prochaine configuration.</translation>
    </message>
    <message>
        <source>Logger: %1</source>
        <translation>Enregistreur : %1</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uJar during the next configuration.
</source>
        <translation>De nouveaux coefficients d&apos;étalonnage ont été téléchargés et seront transférés dans le uJar lors de la prochaine configuration.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>La nouvelle date d&apos;étalonnage est : %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>La date du prochain étalonnage est : %1</translation>
    </message>
    <message>
        <source>%1 is not the logger shown: nothing was configured.</source>
        <translation>%1 n&apos;est pas l&apos;enregistreur affiché : rien n&apos;a été configuré.</translation>
    </message>
    <message>
        <source>The logger %1 is no longer connected: nothing was written to it.</source>
        <translation>L&apos;enregistreur %1 n&apos;est plus connecté : rien n&apos;y a été écrit.</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Les nouveaux coefficients d&apos;étalonnage seront transférés dans l&apos;enregistreur lors de la prochaine configuration.</translation>
    </message>
    <message>
        <source>%1 was disconnected, closed or read afresh after its dates were sent: its certificate was not asked for and nothing was configured.</source>
        <translation>%1 a été déconnecté, fermé ou relu après l&apos;envoi de ses dates : son certificat d&apos;étalonnage n&apos;a pas été demandé et rien n&apos;a été configuré.</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; no dates were sent</source>
        <translation>%1 n&apos;est pas un enregistreur connecté ; aucune date n&apos;a été envoyée</translation>
    </message>
    <message>
        <source>%1 was renamed %2 after its dates were sent: the certificate of %1 was not asked for and nothing was configured.</source>
        <translation>%1 a été renommé %2 après l&apos;envoi de ses dates : le certificat d&apos;étalonnage de %1 n&apos;a pas été demandé et rien n&apos;a été configuré.</translation>
    </message>
</context>
<context>
    <name>CalibrationTab</name>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Ajust. actif</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Points d&apos;étalonnage (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Eff.</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Lire, écrire et configurer</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Prochain étalonnage :</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>Nb de points :</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informations d&apos;étalonnage</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Rapport PDF</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>AutoSync</source>
        <translation>Synchro auto</translation>
    </message>
    <message>
        <source>1st Cal.</source>
        <translation>1er étal.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Vxw Path:</source>
        <translation>Dossier Vxw :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Fichier réf. T :</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Fichier réf. H :</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Dossier Pdf :</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilité +/-(°C) :</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>Nb de points :</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Précision +/-(°C)</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Déf.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Ajust</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Dossier temp. :</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Dossier hum. :</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Dossier final :</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Enregistreur de données</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Récupération du fichier d&apos;étalonnage depuis le serveur : </translation>
    </message>
    <message>
        <source>The calibration file could not be saved in: </source>
        <translation>Le fichier d&apos;étalonnage n&apos;a pas pu être enregistré dans : </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 - Ouvrir les fichiers d&apos;étalonnage</translation>
    </message>
    <message>
        <source>The calibration file could not be read: </source>
        <translation>Le fichier d&apos;étalonnage n&apos;a pas pu être lu : </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Effacement de l&apos;étalonnage de l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 - Dossier d&apos;étalonnage des enregistreurs</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 - Dossier PDF des rapports d&apos;étalonnage</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 - Ouvrir le fichier d&apos;étalonnage de référence</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuration / Alarmes</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consécutif</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Très haut</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;j&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Très bas</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Hum. int.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervalle de mesure</translation>
    </message>
    <message>
        <source>Logging interval: at most one day (01d 00h00m00s)</source>
        <translation>Intervalle d&apos;enregistrement : un jour au plus (01d 00h00m00s)</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Heure de départ auto.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Heure d&apos;arrêt auto.</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Départ manuel différé</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;j&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;j&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Durée d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Départ auto. sur temp.</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>avec délai</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Bouton d&apos;arrêt</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Activer le redémarrage manuel</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED à la demande</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Déclaration de précision</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Réinitialisation manuelle des alarmes</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapport qualité</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Mettre à jour les dates d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Trajet en cours</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Trajets max. (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Prochain étalonnage :</translation>
    </message>
</context>
<context>
    <name>ConfigFormLook</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>J-%1</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Déclaration de précision</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapport d&apos;étalonnage</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;j&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Plus aucun trajet disponible.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
</context>
<context>
    <name>ConfigTab</name>
    <message>
        <source>The logging interval is at most one day: it was set to one day.</source>
        <translation>L&apos;intervalle d&apos;enregistrement est d&apos;un jour au plus : il a été réglé sur un jour.</translation>
    </message>
</context>
<context>
    <name>ConfigureRun</name>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Attention : vous avez choisi des options de démarrage qui peuvent intervenir après l&apos;heure d&apos;arrêt automatique, laquelle met fin à l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>L&apos;heure de démarrage automatique est dépassée.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>L&apos;heure d&apos;arrêt automatique est dépassée.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configuration de l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>keeping the logger PDF</source>
        <translation>conservation du PDF de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Échec de la configuration : </translation>
    </message>
    <message>
        <source>writing the logger PDF</source>
        <translation>écriture du PDF de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>reading the logger PDF</source>
        <translation>lecture du PDF de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>preparing the logger PDF</source>
        <translation>préparation du PDF de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>the logger&apos;s volume has no folder %1</source>
        <translation>le volume de l&apos;enregistreur n&apos;a pas de dossier %1</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>réglage de l&apos;horloge</translation>
    </message>
    <message>
        <source>writing the configuration</source>
        <translation>écriture de la configuration</translation>
    </message>
    <message>
        <source>copying the logger PDF</source>
        <translation>copie du PDF de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>sending the logger commands</source>
        <translation>envoi des commandes à l&apos;enregistreur</translation>
    </message>
    <message>
        <source>turning the logger off</source>
        <translation>mise hors tension de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>%1 is not a connected logger; nothing was written</source>
        <translation>%1 n&apos;est pas un enregistreur connecté ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 was not configured: the configuration of %2 is still running. Configure it again once that has ended.</source>
        <translation>%1 n&apos;a pas été configuré : la configuration de %2 est toujours en cours. Configurez-le à nouveau une fois celle-ci terminée.</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
</context>
<context>
    <name>DebugTab</name>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Synchro heure</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Créer le PDF</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Vérifier les mises à jour</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Créer la déclaration</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Enregistrer tous les fichiers</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Reprendre de la config.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Déclarations par lot</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Déclaration depuis un VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Déclaration pour un lot</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapport qualité</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Rapport de traitement thermique</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Vérifier le CSV</translation>
    </message>
    <message>
        <source>No file written: the serial &quot;%1&quot; gives no file name.</source>
        <translation>Aucun fichier écrit : le numéro de série &quot;%1&quot; ne donne aucun nom de fichier.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>FieldTextValidator</name>
    <message numerus="yes">
        <source>The field holds %n letters.</source>
        <translation>
            <numerusform>Le champ contient %n lettre.</numerusform>
            <numerusform>Le champ contient %n lettres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Letters left: %n.</source>
        <translation>
            <numerusform>Il reste %n lettre.</numerusform>
            <numerusform>Il reste %n lettres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The field holds %n bytes.</source>
        <translation>
            <numerusform>Le champ contient %n octet.</numerusform>
            <numerusform>Le champ contient %n octets.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bytes left: %n.</source>
        <translation>
            <numerusform>Il reste %n octet.</numerusform>
            <numerusform>Il reste %n octets.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n Latin letters (the Latin-1 set: A-Z, digits and Western European accented letters).</source>
        <translation>
            <numerusform>Ce champ contient %n lettre latine (le jeu Latin-1 : A-Z, chiffres et lettres accentuées d&apos;Europe occidentale).</numerusform>
            <numerusform>Ce champ contient %n lettres latines (le jeu Latin-1 : A-Z, chiffres et lettres accentuées d&apos;Europe occidentale).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n bytes of text: a letter takes one to four.</source>
        <translation>
            <numerusform>Ce champ contient %n octet de texte : une lettre en occupe un à quatre.</numerusform>
            <numerusform>Ce champ contient %n octets de texte : une lettre en occupe un à quatre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This field holds %n letters, each with its marks.</source>
        <translation>
            <numerusform>Ce champ contient %n lettre avec ses signes.</numerusform>
            <numerusform>Ce champ contient %n lettres, chacune avec ses signes.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not a Latin-1 letter.</source>
        <translation>« %1 » (%2) n&apos;est pas une lettre Latin-1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is printed by no font of this computer.</source>
        <translation>Aucune police de cet ordinateur n&apos;imprime « %1 » (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is left out with the rest of its word after &quot;%3&quot; (%4).</source>
        <translation>« %1 » (%2) est omis avec le reste de son mot après « %3 » (%4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) does not fit.</source>
        <translation>« %1 » (%2) ne tient plus.</translation>
    </message>
    <message>
        <source>Left out: &quot;%1&quot; (%2).</source>
        <translation>Omis : « %1 » (%2).</translation>
    </message>
</context>
<context>
    <name>GraphTab</name>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Ajouter / Modifier le texte</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Réévaluation</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Enregistrer et mettre à jour les données</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Ajuster le zoom à l&apos;écran</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Afficher les légendes</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Afficher le tableau des statistiques</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Capturer le graphique</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Appliquer la plage du graphique au PDF de température</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Appliquer la plage du graphique au PDF d&apos;humidité</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Définir le début du rapport</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Définir la fin du rapport</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copier le graphique dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>ImageField</name>
    <message>
        <source>alarm level</source>
        <translation>seuil d&apos;alarme</translation>
    </message>
    <message>
        <source>alarm delay</source>
        <translation>délai d&apos;alarme</translation>
    </message>
    <message>
        <source>alarm total time</source>
        <translation>durée totale d&apos;alarme</translation>
    </message>
    <message>
        <source>alarm and calibration switches</source>
        <translation>commutateurs d&apos;alarme et d&apos;étalonnage</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>octet %1</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>numéro de série</translation>
    </message>
    <message>
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>calibration date</source>
        <translation>date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>calibration due date</source>
        <translation>date du prochain étalonnage</translation>
    </message>
    <message>
        <source>start and stop options</source>
        <translation>options de démarrage et d&apos;arrêt</translation>
    </message>
    <message>
        <source>options</source>
        <translation>options</translation>
    </message>
    <message>
        <source>recording interval</source>
        <translation>intervalle d&apos;enregistrement</translation>
    </message>
    <message>
        <source>start delay</source>
        <translation>délai de démarrage</translation>
    </message>
    <message>
        <source>stop delay</source>
        <translation>délai d&apos;arrêt</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>heure de démarrage</translation>
    </message>
    <message>
        <source>stop time</source>
        <translation>heure d&apos;arrêt</translation>
    </message>
    <message>
        <source>start temperature delay</source>
        <translation>délai de la température de démarrage</translation>
    </message>
    <message>
        <source>start temperature</source>
        <translation>température de démarrage</translation>
    </message>
</context>
<context>
    <name>JournalNotice</name>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but this installation cannot prove that it wrote it (its key was lost, or another installation wrote it).</source>
        <translation>%1 consigne une écriture de fichiers de ce programme qui a été interrompue, mais cette installation ne peut pas prouver qu&apos;elle l&apos;a écrit (sa clé a été perdue, ou une autre installation l&apos;a écrit).</translation>
    </message>
    <message>
        <source>%1 records a write of this program&apos;s files that was cut short, but the files it names were changed since.</source>
        <translation>%1 consigne une écriture de fichiers de ce programme qui a été interrompue, mais les fichiers qu&apos;il nomme ont été modifiés depuis.</translation>
    </message>
    <message>
        <source>%1 bears the name of a journal of this program, but it is none that this program can follow.</source>
        <translation>%1 porte le nom d&apos;un journal de ce programme, mais ce n&apos;est aucun journal que ce programme puisse suivre.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its earlier content.</source>
        <translation>%1 manquait : il a été remis en place à partir de %2, qui contenait son contenu précédent.</translation>
    </message>
    <message>
        <source>%1 was missing: it was put back from %2, which held its new content.</source>
        <translation>%1 manquait : il a été remis en place à partir de %2, qui contenait son nouveau contenu.</translation>
    </message>
    <message>
        <source>The earlier content of %1 is kept in %2.</source>
        <translation>Le contenu précédent de %1 est conservé dans %2.</translation>
    </message>
    <message>
        <source>Nothing was changed: the journal and every temporary file beside it were kept.</source>
        <translation>Rien n&apos;a été modifié : le journal et tous les fichiers temporaires à côté de lui ont été conservés.</translation>
    </message>
    <message>
        <source>Nothing else was changed: the journal and the other temporary files beside it were kept.</source>
        <translation>Rien d&apos;autre n&apos;a été modifié : le journal et les autres fichiers temporaires à côté de lui ont été conservés.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is.</source>
        <translation>%1 a été modifié depuis l&apos;interruption de l&apos;écriture et a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 was changed since the write was cut short and was left as it is; the copy that write was to put in its place is kept in %2.</source>
        <translation>%1 a été modifié depuis l&apos;interruption de l&apos;écriture et a été laissé tel quel ; la copie que cette écriture devait mettre à sa place est conservée dans %2.</translation>
    </message>
    <message>
        <source>%1 More journals that are not followed were found and left alone: %2.</source>
        <translation>%1 D&apos;autres journaux qui ne sont pas suivis ont été trouvés et laissés tels quels : %2.</translation>
    </message>
    <message>
        <source>Its files were not looked at: the journals of its folder that this installation cannot prove its own took all the time the folder may take.</source>
        <translation>Ses fichiers n&apos;ont pas été examinés : les journaux de son dossier que cette installation ne peut pas prouver comme siens ont pris tout le temps que le dossier peut prendre.</translation>
    </message>
    <message>
        <source>%1 is missing: no copy of it would make the files of the write all earlier or all new, so it was not put back.</source>
        <translation>%1 manque : aucune de ses copies ne rendrait les fichiers de l&apos;écriture tous précédents ou tous nouveaux, il n&apos;a donc pas été remis en place.</translation>
    </message>
    <message>
        <source>The new content of %1 is kept in %2.</source>
        <translation>Le nouveau contenu de %1 est conservé dans %2.</translation>
    </message>
    <message>
        <source>%1 holds the earlier content of a file of this program whose write was cut short, but no journal names it (the journal was removed): the files of that write may be a mix of earlier and new ones.</source>
        <translation>%1 contient le contenu antérieur d&apos;un fichier de ce programme dont l&apos;écriture a été interrompue, mais aucun journal ne le nomme (le journal a été supprimé) : les fichiers de cette écriture peuvent mélanger anciens et nouveaux.</translation>
    </message>
    <message>
        <source>Nothing was changed: every temporary file beside it was kept.</source>
        <translation>Rien n&apos;a été modifié : chaque fichier temporaire à côté a été conservé.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>The logger PDF could not be read.</source>
        <translation>Le PDF de l&apos;enregistreur n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders as written.</source>
        <translation>Le PDF de l&apos;enregistreur ne contient pas les emplacements attendus.</translation>
    </message>
    <message>
        <source>The logger PDF does not hold its placeholders: the %1 &quot;%2&quot; reads as one.</source>
        <translation>Le PDF de l&apos;enregistreur ne contient pas ses champs : %1 &quot;%2&quot; se lit comme l&apos;un d&apos;eux.</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>numéro de série</translation>
    </message>
    <message>
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <source>The logger PDF could not be written.</source>
        <translation>Le PDF de l&apos;enregistreur n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>LoginGate</name>
    <message>
        <source>You will be logged out when the firmware upgrade has ended.</source>
        <translation>Vous serez déconnecté à la fin de la mise à jour du firmware.</translation>
    </message>
    <message>
        <source>You will be logged out when the logger&apos;s configuration has ended.</source>
        <translation>Vous serez déconnecté à la fin de la configuration de l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>You will be logged out when the production has finished the logger in hand.</source>
        <translation>Vous serez déconnecté lorsque la production aura terminé l&apos;enregistreur en cours.</translation>
    </message>
    <message>
        <source>The user file ended early: %1 of the users it counts are missing.
Check the list of users; a backup of the user folder can bring missing ones back.</source>
        <translation>Le fichier des utilisateurs s&apos;est terminé trop tôt : %1 des utilisateurs qu&apos;il compte manquent.
Vérifiez la liste des utilisateurs ; une sauvegarde du dossier des utilisateurs peut rétablir ceux qui manquent.</translation>
    </message>
    <message>
        <source>Type the old password, then the new one twice, the same both times.</source>
        <translation>Saisissez l&apos;ancien mot de passe, puis deux fois le nouveau, identique les deux fois.</translation>
    </message>
    <message>
        <source>The new password must differ from the previous one.</source>
        <translation>Le nouveau mot de passe doit être différent du précédent.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Utilisateur : %3 (n° %4)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Réévaluation</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer PDF</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Enregistreurs / Fichiers</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Liste des appareils</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>débogage</translation>
    </message>
    <message>
        <source>TakLcd</source>
        <translation>TakLcd</translation>
    </message>
    <message>
        <source>Create new TakLcd file</source>
        <translation>Créer un nouveau fichier TakLcd</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Create new Tor file</source>
        <translation>Créer un nouveau fichier Tor</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Charger un modèle</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Enregistrer en texte</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Enregistrer le fichier texte</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Enregistrer en Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Enregistrer le fichier Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Enregistrer le fichier PDF</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>uJar</source>
        <translation>uJar</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Fermer ce fichier</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Fermer tous les fichiers</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programmer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapport d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Lire les dates d&apos;étalonnage</translation>
    </message>
    <message>
        <source>TakLcdMu</source>
        <translation>TakLcdMu</translation>
    </message>
    <message>
        <source>TakMu</source>
        <translation>TakMu</translation>
    </message>
    <message>
        <source>TakLcdMuH</source>
        <translation>TakLcdMuH</translation>
    </message>
    <message>
        <source>TakMuH</source>
        <translation>TakMuH</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Create new Tak file</source>
        <translation>Créer un nouveau fichier Tak</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Activer tous les ajustements d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Réinitialiser tous les ajustements d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Activer tous les premiers étalonnages</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Réinitialiser tous les premiers étalonnages</translation>
    </message>
    <message>
        <source>TakLcdMuE</source>
        <translation>TakLcdMuE</translation>
    </message>
    <message>
        <source>TakLcdMuEL</source>
        <translation>TakLcdMuEL</translation>
    </message>
    <message>
        <source>PendraSu</source>
        <translation>PendraSu</translation>
    </message>
    <message>
        <source>PendraMu</source>
        <translation>PendraMu</translation>
    </message>
    <message>
        <source>uJar11</source>
        <translation>uJar11</translation>
    </message>
    <message>
        <source>uJar36</source>
        <translation>uJar36</translation>
    </message>
    <message>
        <source>Get Calibration from Cloud</source>
        <translation>Récupérer l&apos;étalonnage depuis le cloud</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Ouvrir un fichier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Onglet Production</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Exporter le lot en Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Exporter le lot en texte</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Exporter le lot en PDF</translation>
    </message>
    <message>
        <source>PendraMuTH</source>
        <translation>PendraMuTH</translation>
    </message>
    <message>
        <source>PendraRu</source>
        <translation>PendraRu</translation>
    </message>
    <message>
        <source>PendraRuTH</source>
        <translation>PendraRuTH</translation>
    </message>
    <message>
        <source>User / Admin Backup</source>
        <translation>Sauvegarde Utilisateurs / Admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Restauration Utilisateurs / Admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Pendra</source>
        <translation>Pendra</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Ce dossier principal n&apos;existe pas : </translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Prêt, veuillez déconnecter l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to the logger.</source>
        <translation>Impossible de copier %1 dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>Could not set the logger&apos;s clock.</source>
        <translation>Impossible de régler l&apos;horloge de l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: nothing was written to it.</source>
        <translation>%1 a été déconnecté ou fermé : rien n&apos;y a été écrit.</translation>
    </message>
    <message>
        <source>%1: these fields changed meanwhile and keep their new value; what you entered in them was not written: %2</source>
        <translation>%1 : ces champs ont changé entre-temps et gardent leur nouvelle valeur ; ce que vous y avez saisi n&apos;a pas été écrit : %2</translation>
    </message>
    <message>
        <source>The settings store held damaged values for these preferences; their defaults were taken:
%1</source>
        <translation>Le magasin des paramètres contenait des valeurs endommagées pour ces préférences ; leurs valeurs par défaut ont été prises :
%1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Cette nouvelle version est disponible : </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Voulez-vous effectuer cette mise à jour ?</translation>
    </message>
    <message>
        <source>To upgrade to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start an upgrade itself.</source>
        <translation>Pour passer à la version %1, installez-la depuis les paquets de votre distribution ou depuis la version publiée du projet. Le programme ne télécharge ni ne lance lui-même de mise à niveau.</translation>
    </message>
    <message>
        <source>%1 was disconnected or closed: %2 is shown now.</source>
        <translation>%1 a été déconnecté ou fermé : %2 est affiché maintenant.</translation>
    </message>
    <message>
        <source>The settings store %1 cannot be written (is its disk full?). These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Le stockage des paramètres %1 ne peut pas être écrit (le disque est-il plein ?). Ces préférences n&apos;ont pas été conservées, et le prochain démarrage ne les trouvera pas :
%2</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: neither updates nor the calibration certificates of the loggers plugged can be fetched. To work without the server, tick %2.</source>
        <translation>Le serveur %1 est injoignable : ni les mises à jour ni les certificats d&apos;étalonnage des enregistreurs branchés ne peuvent être obtenus. Pour travailler sans le serveur, cochez %2.</translation>
    </message>
    <message>
        <source>The settings store %1 would hold more than the 1 MB that is read of it (other programs&apos; keys fill it), and keeps its earlier content. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Le stockage des paramètres %1 dépasserait le 1 Mo qui en est lu (des clés d&apos;autres programmes le remplissent) ; il garde son contenu antérieur. Ces préférences n&apos;ont pas été conservées, et le prochain démarrage ne les trouvera pas :
%2</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read nor moved aside. These preferences were not kept, and the next start will not find them:
%2</source>
        <translation>Le stockage des paramètres %1 n&apos;a pu être ni lu ni mis de côté. Ces préférences n&apos;ont pas été conservées, et le prochain démarrage ne les trouvera pas :
%2</translation>
    </message>
    <message>
        <source>The server offers version %1, older than this version %2.
Do you want to change to the older version?</source>
        <translation>Le serveur propose la version %1, plus ancienne que cette version %2.
Voulez-vous passer à la version plus ancienne ?</translation>
    </message>
    <message>
        <source>To change to version %1, install it from your distribution&apos;s packages or from the project&apos;s release. The program does not download or start another version itself.</source>
        <translation>Pour passer à la version %1, installez-la depuis les paquets de votre distribution ou depuis la version publiée du projet. Le programme ne télécharge ni ne lance lui-même une autre version.</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved: %2</source>
        <translation>Rien du téléchargement de %1 n&apos;a été enregistré : %2</translation>
    </message>
    <message>
        <source>Nothing of the download of %1 was saved. Choose another folder as &quot;%2&quot; in %3, or connect the drive that holds this one; then save the download with %4.</source>
        <translation>Rien du téléchargement de %1 n&apos;a été enregistré. Choisissez un autre dossier comme « %2 » dans %3, ou connectez le lecteur qui contient celui-ci ; enregistrez ensuite le téléchargement avec %4.</translation>
    </message>
    <message>
        <source>%1 is shown now in place of %2.</source>
        <translation>%1 est affiché maintenant à la place de %2.</translation>
    </message>
</context>
<context>
    <name>OpenActs</name>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Ouvrir un fichier</translation>
    </message>
    <message>
        <source>The template %1 is for model %2, but %3 is model %4: nothing was loaded.</source>
        <translation>Le modèle %1 est destiné au type %2, mais %3 est du type %4 : rien n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>A logger is being configured: no template was loaded into %1.</source>
        <translation>Un enregistreur est en cours de configuration : aucun modèle n&apos;a été chargé dans %1.</translation>
    </message>
    <message>
        <source>Not opened: %1</source>
        <translation>Non ouvert : %1</translation>
    </message>
    <message>
        <source>Nothing was loaded: %1</source>
        <translation>Rien n&apos;a été chargé : %1</translation>
    </message>
</context>
<context>
    <name>ProductionTab</name>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Production par lot</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Dossier de production</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Type d&apos;appareil :</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Activer le lecteur de codes-barres</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Arrêter l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Enregistrer VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Enregistrer TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Enregistrer CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Sauvegarder le PDF de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Enregistrer JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Vérifier la version du micrologiciel</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Lire le capteur (min/max, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Vérifier la date et l&apos;heure &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Éteindre l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Effacer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Récupérer l&apos;étalonnage depuis le serveur</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Déclaration de précision</translation>
    </message>
    <message>
        <source>Rename VXL</source>
        <translation>Renommer le VXL</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Double vérification</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Vérifier l&apos;historique</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configurer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>Not available: no production history or rename list is kept.</source>
        <translation>Non disponible : aucun historique de production ni liste de renommage n&apos;est conservé.</translation>
    </message>
    <message>
        <source>Serial Number ERROR: no serial number is left for this month.</source>
        <translation>ERREUR de numéro de série : plus aucun numéro de série disponible pour ce mois.</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 - Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 - Dossier principal</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 - Ouvrir un fichier modèle</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>%1 holds the program&apos;s own files (users, audit trail, settings or a backup of them): no file is saved or exported there.</source>
        <translation>%1 contient les fichiers propres du programme (utilisateurs, piste d&apos;audit, paramètres ou une sauvegarde de ceux-ci) : aucun fichier n&apos;y est enregistré ni exporté.</translation>
    </message>
    <message>
        <source>%1 holds other files. A backup goes into an empty folder of its own (or the folder of an earlier backup): no file is saved into a backup&apos;s folder afterwards.</source>
        <translation>%1 contient d&apos;autres fichiers. Une sauvegarde va dans un dossier vide qui lui est propre (ou dans le dossier d&apos;une sauvegarde antérieure) : aucun fichier n&apos;est ensuite enregistré dans le dossier d&apos;une sauvegarde.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>External Temperature</source>
        <translation>Température externe</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Température interne</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Humidité interne (%RH)</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Humidité (%RH)</translation>
    </message>
</context>
<context>
    <name>ReadingText</name>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 est absent.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, which is never followed.</source>
        <translation>%1 est un lien symbolique, qui n&apos;est jamais suivi.</translation>
    </message>
    <message>
        <source>%1 is a FIFO, a socket or a device, which is never read.</source>
        <translation>%1 est une FIFO, un socket ou un périphérique, qui n&apos;est jamais lu.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>%1 is larger than any file of its kind.</source>
        <translation>%1 est plus grand que tout fichier de son type.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: a folder on its way is none (a file, a link that leads nowhere or a loop of links stands there).</source>
        <translation>%1 est inaccessible : un dossier sur son chemin n&apos;en est pas un (un fichier, un lien qui ne mène nulle part ou une boucle de liens s&apos;y trouve).</translation>
    </message>
    <message>
        <source>%1 was not read: the reading was stopped.</source>
        <translation>%1 n&apos;a pas été lu : la lecture a été arrêtée.</translation>
    </message>
</context>
<context>
    <name>ReassessmentGroup</name>
    <message>
        <source>%1 does not hold the recording of %2: it was not read.</source>
        <translation>%1 ne contient pas l&apos;enregistrement de %2 : il n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>The recording of %1 was not read again: %2 no longer holds it.</source>
        <translation>L&apos;enregistrement de %1 n&apos;a pas été relu : %2 ne le contient plus.</translation>
    </message>
    <message>
        <source>%1 holds no readings: there is nothing to reassess.</source>
        <translation>%1 ne contient aucune mesure : il n&apos;y a rien à réévaluer.</translation>
    </message>
</context>
<context>
    <name>SaveActs</name>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>le dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the name is a symbolic link, which is never followed</source>
        <translation>le nom est un lien symbolique, qui n&apos;est jamais suivi</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Enregistré :</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>every copy of this name is taken</source>
        <translation>toutes les copies de ce nom sont déjà prises</translation>
    </message>
    <message>
        <source>(%1 holds another recording and was kept)</source>
        <translation>(%1 contient un autre enregistrement et a été conservé)</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Fichiers texte (*.txt);;Fichiers Excel (*.csv);;Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 - Enregistrer le fichier sous...</translation>
    </message>
    <message>
        <source>the selection changed meanwhile: %1 was disconnected, closed or read afresh</source>
        <translation>la sélection a changé entre-temps : %1 a été déconnecté, fermé ou relu</translation>
    </message>
    <message>
        <source>no file of this type can be written</source>
        <translation>aucun fichier de ce type ne peut être écrit</translation>
    </message>
    <message>
        <source>No PDF viewer could be started for %1</source>
        <translation>Aucune visionneuse PDF n&apos;a pu être lancée pour %1</translation>
    </message>
    <message>
        <source>%1 holds this recording already: nothing was written.</source>
        <translation>%1 contient déjà cet enregistrement : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>(%1 holds this recording with a note or a configuration of its own and was kept)</source>
        <translation>(%1 contient cet enregistrement avec une note ou une configuration qui lui sont propres et a été conservé)</translation>
    </message>
    <message>
        <source>it changed since it was opened (it holds another recording, or a note of its own) and was kept as it is. File &gt; Save saves the note with this recording into the output folder.</source>
        <translation>il a changé depuis son ouverture (il contient un autre enregistrement, ou une note qui lui est propre) et a été conservé tel quel. Fichier &gt; Enregistrer enregistre la note avec cet enregistrement dans le dossier de sortie.</translation>
    </message>
    <message>
        <source>(%1 It was left as it is.)</source>
        <translation>(%1 Il a été laissé tel quel.)</translation>
    </message>
</context>
<context>
    <name>SecondInstance</name>
    <message>
        <source>Talverin Manager is already running.</source>
        <translation>Talverin Manager est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created, as its folder may not be written to.</source>
        <translation>Talverin Manager ne peut pas démarrer : son fichier de verrou %1 ne peut pas être créé, car son dossier n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Talverin Manager cannot start: its lock file %1 cannot be created or written. Check that the disk is not full and that its folder exists.</source>
        <translation>Talverin Manager ne peut pas démarrer : son fichier de verrou %1 ne peut pas être créé ou écrit. Vérifiez que le disque n&apos;est pas plein et que son dossier existe.</translation>
    </message>
</context>
<context>
    <name>ServerAnswer</name>
    <message>
        <source>no answer</source>
        <translation>aucune réponse</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>statut HTTP %1</translation>
    </message>
    <message>
        <source>HTTP status %1, not what was asked for</source>
        <translation>statut HTTP %1, mais pas ce qui était demandé</translation>
    </message>
    <message>
        <source>no HTTP reply</source>
        <translation>pas une réponse HTTP</translation>
    </message>
    <message>
        <source>reply broken off</source>
        <translation>réponse interrompue</translation>
    </message>
    <message>
        <source>reply larger than %1 KB</source>
        <translation>réponse de plus de %1 Ko</translation>
    </message>
    <message>
        <source>reply unreadable</source>
        <translation>réponse illisible</translation>
    </message>
    <message>
        <source>reply not in time</source>
        <translation>réponse arrivée trop tard</translation>
    </message>
</context>
<context>
    <name>ShortDataFile</name>
    <message>
        <source>%1 is shorter than any %2 data file (%3 bytes, where every one holds at least %4): it may be damaged.</source>
        <translation>%1 est plus court que tout fichier de données %2 (%3 octets, alors que chacun en contient au moins %4) : il est peut-être endommagé.</translation>
    </message>
</context>
<context>
    <name>TemplateTab</name>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>The template file cannot be read: %1</source>
        <translation>Le fichier modèle ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Prêt : connectez un %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Prêt : connectez un enregistreur...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Sélectionnez un modèle</translation>
    </message>
    <message>
        <source>A template button configures loggers: %1</source>
        <translation>Un bouton de modèle configure des enregistreurs : %1</translation>
    </message>
</context>
<context>
    <name>UserFolderBackup</name>
    <message>
        <source>Restore: name and password of an administrator of the backup</source>
        <translation>Restauration : nom et mot de passe d&apos;un administrateur de la sauvegarde</translation>
    </message>
    <message>
        <source>No administrator of the backup was given.</source>
        <translation>Aucun administrateur de la sauvegarde n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>%1 is not an active administrator of this backup, or the password is wrong.
Only an administrator of the backup may restore it here: ask one to give their name and password.</source>
        <translation>%1 n&apos;est pas un administrateur actif de cette sauvegarde, ou le mot de passe est faux.
Seul un administrateur de la sauvegarde peut la restaurer ici : demandez à l&apos;un d&apos;eux de saisir son nom et son mot de passe.</translation>
    </message>
    <message>
        <source>The user file cannot be read. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>Le fichier des utilisateurs est illisible. Il a été conservé sous :
%1
Personne ne peut se connecter tant qu&apos;un administrateur n&apos;a pas restauré une sauvegarde du dossier des utilisateurs.</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Restaurer une sauvegarde...</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 - Dossier de destination de la sauvegarde</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Échec de la sauvegarde.
Erreur</translation>
    </message>
    <message>
        <source>Backup cancelled.
No backup was written into %1.</source>
        <translation>Sauvegarde annulée.
Aucune sauvegarde n&apos;a été écrite dans %1.</translation>
    </message>
    <message>
        <source>Backup done.
%1
Success</source>
        <translation>Sauvegarde effectuée.
%1
Succès</translation>
    </message>
    <message>
        <source>The folder keeps its earlier files. Check that it may be written to and that the disk is not full.</source>
        <translation>Le dossier garde ses fichiers précédents. Vérifiez qu&apos;il est accessible en écriture et que le disque n&apos;est pas plein.</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 - Dossier de restauration</translation>
    </message>
    <message>
        <source>Restore cancelled.
Nothing was restored.</source>
        <translation>Restauration annulée.
Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>This backup has no manifest: its files cannot be checked. Restore anyway?</source>
        <translation>Cette sauvegarde n&apos;a pas de manifeste : ses fichiers ne peuvent pas être vérifiés. Restaurer quand même ?</translation>
    </message>
    <message>
        <source>Choose another backup: a folder this program wrote, with its files as they were written.</source>
        <translation>Choisissez une autre sauvegarde : un dossier écrit par ce programme, avec ses fichiers tels qu&apos;ils ont été écrits.</translation>
    </message>
    <message>
        <source>Restore Failed.</source>
        <translation>Échec de la restauration.</translation>
    </message>
    <message>
        <source>Restore done.
%1
Success</source>
        <translation>Restauration effectuée.
%1
Succès</translation>
    </message>
    <message>
        <source>Restart the Application...</source>
        <translation>Redémarrez l&apos;application...</translation>
    </message>
    <message>
        <source>The users cannot be read: %1
Nobody can log in until %2 is the folder that holds them.</source>
        <translation>Les utilisateurs ne peuvent pas être lus : %1
Personne ne peut se connecter tant que %2 n&apos;est pas le dossier qui les contient.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but its check was cancelled: whether Restore takes it is not known.</source>
        <translation>La sauvegarde a été écrite dans %1, mais sa vérification a été annulée : on ne sait pas si la restauration l&apos;accepte.</translation>
    </message>
    <message>
        <source>The backup was written into %1, but Restore would refuse it: %2</source>
        <translation>La sauvegarde a été écrite dans %1, mais la restauration la refuserait : %2</translation>
    </message>
    <message>
        <source>The user file holds no administrator who can log in, so nobody could manage the users. It has been kept as:
%1
Nobody can log in until an administrator restores a backup of the user folder.</source>
        <translation>Le fichier des utilisateurs ne contient aucun administrateur qui puisse se connecter : personne ne pourrait gérer les utilisateurs. Il a été conservé sous :
%1
Personne ne peut se connecter tant qu&apos;un administrateur n&apos;a pas restauré une sauvegarde du dossier des utilisateurs.</translation>
    </message>
    <message>
        <source>The user file is missing, and its copy could not be put back in its place:
%1
Nobody can log in until it is put back (check that the user folder may be written to, then start again) or an administrator restores a backup of the user folder.</source>
        <translation>Le fichier des utilisateurs manque, et sa copie n&apos;a pas pu être remise à sa place :
%1
Personne ne peut se connecter avant qu&apos;elle y soit remise (vérifiez que le dossier des utilisateurs peut être écrit, puis redémarrez) ou qu&apos;un administrateur restaure une sauvegarde du dossier des utilisateurs.</translation>
    </message>
</context>
<context>
    <name>UsersTab</name>
    <message>
        <source>User / Admin</source>
        <translation>Utilisateur / Admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Le mot de passe doit comporter au moins 6 caractères, dont au moins 1 chiffre et 1 majuscule.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>ID employé :(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Expiration du compte :</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Expiration du mot de passe (jours) :</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Niveau d&apos;accès :</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Actif ?</translation>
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
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Après l&apos;expiration du mot de passe, le compte peut être débloqué par :</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Délai avant déconnexion (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Ajouter un message à la piste d&apos;audit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Piste d&apos;audit</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Attention !

Mot de passe incorrect, veuillez réessayer...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Ce nom d&apos;utilisateur est déjà pris : </translation>
    </message>
    <message>
        <source>The last administrator who can log in must stay one.</source>
        <translation>Le dernier administrateur qui peut se connecter doit le rester.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be deactivated.</source>
        <translation>Le dernier administrateur qui peut se connecter ne peut pas être désactivé.</translation>
    </message>
    <message>
        <source>The last administrator who can log in cannot be removed.</source>
        <translation>Le dernier administrateur qui peut se connecter ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>The user who is logged in cannot be removed.</source>
        <translation>L&apos;utilisateur connecté ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>The automatic logout needs a time of at least 1 minute.</source>
        <translation>La déconnexion automatique nécessite un délai d&apos;au moins 1 minute.</translation>
    </message>
    <message>
        <source>(The first %1 bytes of this day are not shown here; the whole trail is in %2)</source>
        <translation>(Les %1 premiers octets de cette journée ne sont pas affichés ici ; la piste complète se trouve dans %2)</translation>
    </message>
    <message>
        <source>The account cannot end at %1: that time has passed. It still ends at %2.</source>
        <translation>Le compte ne peut pas prendre fin le %1 : ce moment est passé. Il prend toujours fin le %2.</translation>
    </message>
    <message>
        <source>A user keeps at least one access level, so %1 stays ticked. Tick the level the user is to have first, then untick %1.</source>
        <translation>Un utilisateur garde au moins un niveau d'accès, donc %1 reste coché. Cochez d'abord le niveau que l'utilisateur doit avoir, puis décochez %1.</translation>
    </message>
</context>
</TS>
