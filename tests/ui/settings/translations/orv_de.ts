<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few German texts of the settings pages, enough to watch a language switch reach them. -->
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message><source>Nevaro</source><translation>Nevaro-DE</translation></message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message><source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source><translation>&lt;b&gt;[app_name]&lt;/b&gt; Online-Besprechungen</translation></message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message><source>SESSION PAUSED</source><translation>SITZUNG ANGEHALTEN</translation></message>
</context>
<context>
    <name>SettingsWidget</name>
    <message><source>Settings</source><translation>Einstellungen</translation></message>
    <message><source>Language</source><translation>Sprache</translation></message>
    <message><source>Preferences</source><translation>Voreinstellungen</translation></message>
    <message><source>No Proxy</source><translation>Kein Proxy</translation></message>
    <message><source>Automatically detect settings</source><translation>Einstellungen automatisch erkennen</translation></message>
    <message><source>Use a proxy server</source><translation>Proxyserver verwenden</translation></message>
</context>
</TS>
