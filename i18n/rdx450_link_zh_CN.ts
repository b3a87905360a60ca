<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rdx::ControllerLink</name>
    <message>
        <source>Warning</source>
        <comment>port selection</comment>
        <translation>通讯口设置错误</translation>
    </message>
    <message>
        <source>The Com%1 can&apos;t open! Please select other one!</source>
        <translation>Com%1口打开错误！请重新设置！</translation>
    </message>
    <message>
        <source>The Com%1 can&apos;t open: this user may not use %2.</source>
        <translation>Com%1口打开错误：当前用户无权使用 %2。</translation>
    </message>
    <message>
        <source>Add the user %1 to the group %2 (sudo adduser %1 %2), then log out and log in again.</source>
        <translation>请将用户 %1 加入 %2 组（sudo adduser %1 %2），然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>Communication failure!</source>
        <translation>通讯失败！</translation>
    </message>
    <message>
        <source>%1 - unavailable</source>
        <translation>%1 - 不可用</translation>
    </message>
</context>
</TS>
